# Builds one fuzz target's seed corpus: copies of the package's own files of the kind the target
# reads, plus a few small inputs written here for the edges the package does not show (empty,
# truncated, wrong kinds). Run at build time after the package:
#   cmake -DTARGET=<target> -DPACKAGE=<package dir> -DOUT=<corpus dir> -P Corpus.cmake
# Files are named after their SHA-1, as the fuzzer names what it adds.

set(card_file_fuzz_FILES "datacard/*.json")
set(card_file_fuzz_TEXTS
    [=[[{"Attack": 3.7, "TypeFlying": 1}]]=]
    [=[[{"Attack": "3", "TypeFlying": true}, 5, {"Attack": 4}]]=]
    [=[[{"AuraChangeAttack": 2, "AuraChangeHealth": 0, "AuraCover": 0.5, "Rarity": -0.9}]]=]
    [=[[{"CardName": "noSuchKey", "Health": 1e300, "Initiative": -1e300}]]=]
    [=[[{"Attack": 2]=]
    [=[{}]=])

set(game_setting_fuzz_FILES "setting.json")
set(game_setting_fuzz_TEXTS
    [=[[{"MultiplayerBot": 2, "TestFunctions": 1, "DisableProtection": 1}]]=]
    [=[{"a": {"MultiplayerBot": 1e30, "FullMenu": "1"}}]=]
    [=[[{"CreateCryptoFiles": 1}]=])

set(localized_fuzz_FILES "languagedata/*" "campaign/*/Campaign_*")
set(localized_fuzz_TEXTS
    [=[{"strings": {"CardName": "", "cardname": "x", "CardName": "second"}}]=]
    [=[{"strings": []}]=]
    [=[{"strings": {"a": 1, "b": null}}]=])

set(layout_fuzz_FILES "scene/*/*.json" "ui/*/*.ExportJson")
set(layout_fuzz_TEXTS
    [=[{"version": 1, "root": {"type": "Node", "children": [{"type": "Button", "name": "b"}]}}]=]
    [=[{"version": 1, "root": {"type": "Nope"}}]=])

set(sheet_fuzz_FILES "graphics/*.plist" "scene/*/*.plist")
set(sheet_fuzz_TEXTS
    [=[{"texture": "a.png", "frames": {"a": [1, 2], "b": [0, 0, -5, 1e40], "c": [1]}}]=])

set(armature_fuzz_FILES "animations/*.ExportJson")
set(armature_fuzz_TEXTS
    [=[{"armatures": [{"name": "a", "animations": [{"name": "m", "duration": 10, "loop": true,
        "events": [{"frame": 3, "name": "hit"}, {"frame": 99, "name": "late"}]}]}]}]=])

set(json_reply_fuzz_FILES "setting.json" "campaign/*/mission1/reward.json")
set(json_reply_fuzz_TEXTS
    [=[[{"error": "0"}]]=]
    [=[[{"error": 0, "id": "12", "list": [1, 2]}, 3, {"error": "1"}]]=]
    [=[{"game": {"id": 4, "hash": "abc"}}]=]
    [=[[{"a": 1e400}]]=]
    [=[[]=])

set(mission_rules_fuzz_FILES "campaign/*/mission*/setting*.json" "tutorilal/setting*.json")
set(mission_rules_fuzz_TEXTS
    [=[[{"PlayerCP": 1e20, "WinRound": -3, "DeckDestroy": "enemy0", "DeckSave": 7, "PlayerDeck": "../x"}]]=]
    [=[{"a": {"DeckDestroyOnTable": "enemy0", "LosePriority": 1}}]=])

set(deck_file_fuzz_FILES "campaign/*/mission1/*.varn" "tutorilal/*.varn" "datashop/list*" "datacard/listcard")
set(deck_file_fuzz_TEXTS "a\r\n\r\nb\nc" "\n\n\n" "last-line-without-feed")

set(crypto_reader_fuzz_FILES "cryptodatacard/*.cvarn" "cryptodatashop/*.cvarn")
set(crypto_reader_fuzz_TEXTS "x" "01234567890123456789x")

if(NOT DEFINED ${TARGET}_FILES AND NOT DEFINED ${TARGET}_TEXTS)
    message(FATAL_ERROR "Corpus.cmake: no corpus for ${TARGET}")
endif()

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(count 0)
foreach(pattern IN LISTS ${TARGET}_FILES)
    file(GLOB files ${PACKAGE}/${pattern})
    foreach(file IN LISTS files)
        if(NOT IS_DIRECTORY ${file})
            file(SHA1 ${file} name)
            configure_file(${file} ${OUT}/${name} COPYONLY)
            math(EXPR count "${count} + 1")
        endif()
    endforeach()
endforeach()
foreach(text IN LISTS ${TARGET}_TEXTS)
    string(SHA1 name "${text}")
    file(WRITE ${OUT}/${name} "${text}")
    math(EXPR count "${count} + 1")
endforeach()

# Every JSON reader also gets text nested far deeper than any stack holds (unclosed, so the parser
# is that deep when the text ends), and text just at and just past the nesting the parser accepts.
# Written here rather than listed above: an unclosed "[" would join a list's later elements.
set(json_targets card_file_fuzz game_setting_fuzz localized_fuzz layout_fuzz sheet_fuzz armature_fuzz
    json_reply_fuzz mission_rules_fuzz)
list(FIND json_targets ${TARGET} json_target)
if(json_target GREATER -1)
    set(nesting_cap 512)
    math(EXPR past_cap "${nesting_cap} + 1")
    string(REPEAT "[" 200000 deep_1)
    string(REPEAT "{\"\":" 200000 deep_2)
    string(REPEAT "[{\"\":" 100000 deep_3)
    set(deep_4 "{\"strings\": ${deep_2}")
    string(REPEAT "[" ${nesting_cap} open)
    string(REPEAT "]" ${nesting_cap} close)
    set(deep_5 "${open}${close}")
    set(deep_6 "[${open}${close}]")
    foreach(seed_text deep_1 deep_2 deep_3 deep_4 deep_5 deep_6)
        string(SHA1 name "${${seed_text}}")
        file(WRITE ${OUT}/${name} "${${seed_text}}")
        math(EXPR count "${count} + 1")
    endforeach()
endif()
message(STATUS "${TARGET}: ${count} seeds in ${OUT}")
