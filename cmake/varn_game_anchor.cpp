// Keeps the game library linkable while none of its folders has added a source yet.
namespace varn_game_anchor {
int unused = 0;
}
