# The card and deck tiles of the collection screens: card tile, ability hint, deck tile and
# command-point curve, and the container halves of an open deck. The deck tile reads a deck's factions from the data store.
target_sources(varn_toolkit PRIVATE
    VarnAbilityHintWindows.cpp
    VarnBuilderCardHint.cpp
    VarnBuilderCardSprite.cpp
    VarnBuilderCardSpriteActions.cpp
    VarnBuilderDeckConteiner.cpp
    VarnBuilderManaCurve.cpp
    VarnDeckHalves.cpp
)
