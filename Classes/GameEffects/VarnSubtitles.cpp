/*
 * Reveals the current line of m_dialogueList step by step: update adds up time and, when the
 * interval is reached, copies one character into m_textBuffer and notifies the owner. _startLine
 * resets position, clock and buffer for each way of changing lines. isIdleCall, quietUpdates and
 * skipUpdates let the engine pass over frames in bulk, so they must agree with update's conditions
 * and arithmetic.
 */
#include "Classes/GameEffects/VarnSubtitles.h"

#include "Classes/GameEffects/VarnUtf8.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/scheduler/Scheduler.h"

VarnSubtitles::VarnSubtitles() {
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false);
}

// The scheduler forgets an object it updates when that object is destroyed, so the destructor needs no
// director (which may already be gone when a screen is torn down).
VarnSubtitles::~VarnSubtitles() = default;

void VarnSubtitles::setDialogueList(const std::vector<DialogueData>& lines) {
    m_dialogueList = lines;
    m_textBuffer = std::string();
    _startLine(0);
}

void VarnSubtitles::_startLine(size_t index) {
    m_currentIndex = index;
    m_shownBytes = 0;
    m_elapsed = 0;
    m_textBuffer.clear();
    if (index < m_dialogueList.size()) m_textBuffer.reserve(m_dialogueList[index].text.size());
}

// A line shown whole waits for the next one, which starts its own clock: nothing to count meanwhile.
bool VarnSubtitles::isIdleCall(engine::SEL_SCHEDULE selector) const {
    // A null selector stands for the per-frame update. The index is tested before the line is
    // read, so an empty list is never indexed.
    return !selector && (!m_running || m_currentIndex >= m_dialogueList.size() ||
                         m_shownBytes >= m_dialogueList[m_currentIndex].text.size());
}

long VarnSubtitles::quietUpdates(float dt, long limit) const {
    if (isIdleCall(nullptr)) return limit;
    float elapsed = m_elapsed;
    for (long call = 0; call < limit; ++call) {
        // With 0.04 s frames, an interval of 0.1 s and a clock at 0, the sums are 0.04, 0.08 and
        // 0.12, so 2 is returned: the third update types.
        elapsed += dt;
        if (!(elapsed < m_interval)) return call;
    }
    return limit;
}

void VarnSubtitles::skipUpdates(float dt, long calls) {
    if (isIdleCall(nullptr)) return;
    // Added one by one, not as dt * calls, so rounding leaves the same m_elapsed that the skipped
    // updates would have.
    for (long call = 0; call < calls; ++call) m_elapsed += dt;
}

void VarnSubtitles::update(float dt) {
    if (isIdleCall(nullptr)) return;
    m_elapsed += dt;
    if (m_elapsed < m_interval) return;
    const std::string& text = m_dialogueList[m_currentIndex].text;
    m_shownBytes += copyUtf8Word(m_textBuffer, std::string_view(text).substr(m_shownBytes));
    // Time beyond the interval is dropped, so an update shows at most one character however long
    // the frame was.
    m_elapsed = 0;
    // Worked out before the callbacks, since text refers into m_dialogueList and a callback may
    // replace that list.
    bool finished = m_shownBytes >= text.size();
    _notifyText();
    if (finished) _notifyLineFinished();
}

void VarnSubtitles::showWholeDialogue() {
    if (m_dialogueList.empty() || m_currentIndex >= m_dialogueList.size()) {
        engine::log("VarnSubtitles::m_dialogueList::size() must >0");
        return;
    }
    const std::string& text = m_dialogueList[m_currentIndex].text;
    m_textBuffer = text;
    m_shownBytes = text.size();
    _notifyText();
    _notifyLineFinished();
}

bool VarnSubtitles::nextDialogue() {
    if (m_dialogueList.empty() || m_currentIndex + 1 >= m_dialogueList.size()) return false;
    _startLine(m_currentIndex + 1);
    return true;
}

bool VarnSubtitles::jumpToDialogue(int index) {
    if (index < 0 || m_dialogueList.empty() || static_cast<size_t>(index) >= m_dialogueList.size())
        return false;
    _startLine(static_cast<size_t>(index));
    return true;
}

size_t VarnSubtitles::copyUtf8Word(std::string& out, std::string_view in) {
    return VarnUtf8::copyWord(out, in);
}

void VarnSubtitles::_notifyText() {
    if (!m_textChangedTarget || !m_onTextChanged || m_currentIndex >= m_dialogueList.size()) return;
    // Copies, because the callback may hand the player a new list.
    const DialogueData& line = m_dialogueList[m_currentIndex];
    std::string name = line.name;
    std::string shown = m_textBuffer;
    (m_textChangedTarget->*m_onTextChanged)(name, shown, line.userData);
}

void VarnSubtitles::_notifyLineFinished() {
    if (!m_lineFinishedTarget || !m_onLineFinished || m_currentIndex >= m_dialogueList.size()) return;
    // A copy, because the callback may set a new list while it still holds a reference to this
    // line.
    DialogueData line = m_dialogueList[m_currentIndex];
    (m_lineFinishedTarget->*m_onLineFinished)(m_currentIndex, line);
}
