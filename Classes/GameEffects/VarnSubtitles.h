// Plays a list of text lines as a typewriter: every frame, once the interval has passed, one more
// UTF-8 character of the current line is shown and handed to the owner's text callback, which puts
// it where it wants. Screens hold one as a member; it is driven by the engine's per-frame update.
// The owner writes the running flag, the interval and both callbacks directly; targets are not owned.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Classes/GameEffects/DialogueData.h"
#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"

class VarnSubtitles : public engine::Ref {
public:
    using SEL_TextChanged = void (engine::Ref::*)(const std::string& name, const std::string& shownText,
                                                  void* userData);
    using SEL_LineFinished = void (engine::Ref::*)(size_t index, const DialogueData& line);

    VarnSubtitles();
    ~VarnSubtitles() override;
    VarnSubtitles(const VarnSubtitles&) = delete;
    VarnSubtitles& operator=(const VarnSubtitles&) = delete;

    // Restarts at the first line; running flag, interval and callbacks stay as they are.
    void setDialogueList(const std::vector<DialogueData>& lines);
    void update(float dt) override;
    // Nothing to type while no line runs or its line is shown whole.
    bool isIdleCall(engine::SEL_SCHEDULE selector) const override;
    // Between two characters an update only counts the time: those frames are skipped.
    long quietUpdates(float dt, long limit) const override;
    void skipUpdates(float dt, long calls) override;
    void showWholeDialogue();
    bool nextDialogue();
    bool jumpToDialogue(int index);
    // Appends the character at the start of in to out; returns its length in bytes.
    static size_t copyUtf8Word(std::string& out, std::string_view in);

    std::vector<DialogueData> m_dialogueList;
    bool m_running = false;
    float m_elapsed = 0;
    float m_interval = 0.1f;
    size_t m_currentIndex = 0;
    std::string m_textBuffer;
    size_t m_shownBytes = 0;
    SEL_TextChanged m_onTextChanged = nullptr;
    engine::Ref* m_textChangedTarget = nullptr;
    SEL_LineFinished m_onLineFinished = nullptr;
    engine::Ref* m_lineFinishedTarget = nullptr;

private:
    void _startLine(size_t index);
    void _notifyText();
    void _notifyLineFinished();
};
