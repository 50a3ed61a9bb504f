/*
 * Checks typing one character at a time on three levels: cutting UTF-8 text into characters, a
 * typewriter attached to a label, and a subtitle player that reports through callbacks. The first
 * two run over one shared table, in which each byte of a broken sequence counts as a character of
 * its own. The subtitle player needs a dialogue list and its running flag before frames add text,
 * and its interval sets the pace. Its tests read what the receiver recorded as well as the
 * player's own index and byte position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/GameEffects/VarnPrintedText.h"
#include "Classes/GameEffects/VarnSubtitles.h"
#include "Classes/GameEffects/VarnUtf8.h"
#include "engine/director/Director.h"
#include "engine/render/LabelTTF.h"
#include "tests/support/FrameRun.h"
#include "tests/toolkit/ToolkitTest.h"

namespace varn::test {
namespace {

// The prefixes a typewriter shows for each text, one character a step.
struct TypingCase {
    const char* name;
    std::string text;
    // Each entry is the whole text shown so far, so the number of entries equals the number of
    // characters.
    std::vector<std::string> steps;
};

const std::vector<TypingCase>& typingCases() {
    // Built on the first call and then shared by reference. In the cut case, E2 announces three
    // bytes but two are left, so E2 and 82 are typed separately and "a" plus those bytes gives
    // three steps.
    static const std::vector<TypingCase> cases = {
        {"ascii", "ab", {"a", "ab"}},
        {"two-byte Cyrillic", "a\xD0\x96z", {"a", "a\xD0\x96", "a\xD0\x96z"}},
        {"three-byte", "\xE2\x82\xAC!", {"\xE2\x82\xAC", "\xE2\x82\xAC!"}},
        {"four-byte", "x\xF0\x9F\x98\x80", {"x", "x\xF0\x9F\x98\x80"}},
        {"first byte cut by the end", "a\xE2\x82", {"a", "a\xE2", "a\xE2\x82"}},
        {"stray continuation byte", "\x80q", {"\x80", "\x80q"}},
        {"first byte without its continuation", "\xD0z", {"\xD0", "\xD0z"}},
    };
    return cases;
}

TEST(Utf8Test, CharactersNeverReachPastTheText) {
    for (const TypingCase& c : typingCases()) {
        SCOPED_TRACE(c.name);
        std::string shown;
        std::vector<std::string> steps;
        // Copies of the text's bytes with no terminator after them, so a read past the end is caught.
        std::vector<char> bytes(c.text.begin(), c.text.end());
        std::string_view text(bytes.data(), bytes.size());
        // The position advances by the byte count copyWord returns, which must be at least 1 for
        // the loop to end. For "a\xD0\x96z" it goes 0, 1, 3, 4.
        for (size_t at = 0; at < text.size();) {
            at += VarnUtf8::copyWord(shown, text.substr(at));
            steps.push_back(shown);
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(VarnUtf8::characterCount(c.text), c.steps.size());
    }
    EXPECT_EQ(VarnUtf8::characterLength(""), 0u);
    // The last character is found by its first byte: index 1 for the complete two-byte letter, and
    // also for a first byte standing alone at the end.
    EXPECT_EQ(VarnUtf8::lastCharacterStart("a\xD0\x96"), 1u);
    EXPECT_EQ(VarnUtf8::lastCharacterStart("a\xD0"), 1u);
}

class PrintedTextTest : public ToolkitTest {
protected:
    engine::LabelTTF* addLabel(const std::string& text) {
        auto* label = engine::LabelTTF::create(text, "fonts/Play-Regular.ttf", 20);
        scene()->addChild(label);
        return label;
    }
};

TEST_F(PrintedTextTest, TypesOneCharacterEveryStep) {
    for (const TypingCase& c : typingCases()) {
        SCOPED_TRACE(c.name);
        engine::LabelTTF* label = addLabel(c.text);
        VarnPrintedText* printed = VarnPrintedText::createWithParent(label);
        ASSERT_NE(printed, nullptr);
        // Attaching the typewriter empties the label at once; the text to type is taken over from
        // it.
        EXPECT_EQ(label->getString(), "");
        printed->setRunning(true);
        // Read before any step, yet the expected list begins with the first character, so
        // setRunning itself has to show it.
        std::vector<std::string> shown{label->getString()};
        // The limit lies two above the expected count, so surplus prefixes are recorded and fail
        // the comparison below.
        while (shown.size() < c.steps.size() + 2) {
            step(0.03);
            // A step may pass without a new character, so only changes are kept.
            if (label->getString() != shown.back()) shown.push_back(label->getString());
            if (shown.back() == c.text) break;
        }
        EXPECT_EQ(shown, c.steps);
        label->removeFromParent();
    }
}

TEST_F(PrintedTextTest, RemovingTheLabelEndsTheTypewriter) {
    engine::LabelTTF* label = addLabel("a long text to type");
    VarnPrintedText::createWithParent(label)->setRunning(true);
    step(0.1);
    label->removeFromParent();
    // The destructor's log line shows that the typewriter was destroyed along with its label and
    // not merely stopped.
    EXPECT_TRUE(runUntil([&] { return logContains("~VarnPrintedText()"); }, 0.1));

    engine::LabelTTF* empty = addLabel("");
    VarnPrintedText::createWithParent(empty)->setRunning(true);
    step(0.1);
    EXPECT_EQ(empty->getString(), "");
}

class TextReceiver : public engine::Ref {
public:
    // Names and texts grow together, one entry per change, while data keeps just the latest
    // pointer.
    void onText(const std::string& name, const std::string& shown, void* userData) {
        names.push_back(name);
        texts.push_back(shown);
        data = userData;
    }
    // Copies the text, so the record does not depend on the line's lifetime.
    void onLine(size_t index, const DialogueData& line) { finished.emplace_back(index, line.text); }
    std::vector<std::string> names;
    std::vector<std::string> texts;
    std::vector<std::pair<size_t, std::string>> finished;
    void* data = nullptr;
};

class SubtitlesTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        subtitles_ = std::make_unique<VarnSubtitles>();
        subtitles_->m_textChangedTarget = &receiver_;
        subtitles_->m_onTextChanged = static_cast<VarnSubtitles::SEL_TextChanged>(&TextReceiver::onText);
        subtitles_->m_lineFinishedTarget = &receiver_;
        subtitles_->m_onLineFinished = static_cast<VarnSubtitles::SEL_LineFinished>(&TextReceiver::onLine);
    }
    void TearDown() override {
        // The player goes before the base fixture tears down its surroundings.
        subtitles_.reset();
        ToolkitTest::TearDown();
    }
    static void longFrames(int count, float seconds) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(seconds);
    }

    // Declared before subtitles_ and therefore destroyed after it, so the player's raw target
    // pointers stay valid for its whole life.
    TextReceiver receiver_;
    std::unique_ptr<VarnSubtitles> subtitles_;
};

TEST_F(SubtitlesTest, LongFramesStillAddOneCharacterEach) {
    int marker = 0;
    // Four characters of 2, 3, 1 and 4 bytes. The literal is split before "a" because a hex escape
    // takes in every hex digit that follows, and "\xACa" would be read as one number.
    subtitles_->setDialogueList({{"Guide",
                                  "\xD0\x96\xE2\x82\xAC"
                                  "a\xF0\x9F\x98\x80",
                                  &marker}});
    subtitles_->m_running = true;
    subtitles_->m_interval = 0.03f;
    // Each frame lasts more than three intervals, but the surplus time is not made up with extra
    // characters. Six frames for four characters also show that the finished line is reported
    // once.
    longFrames(6, 0.1f);
    EXPECT_EQ(receiver_.texts, (std::vector<std::string>{"\xD0\x96", "\xD0\x96\xE2\x82\xAC",
                                                         "\xD0\x96\xE2\x82\xAC"
                                                         "a",
                                                         "\xD0\x96\xE2\x82\xAC"
                                                         "a\xF0\x9F\x98\x80"}));
    EXPECT_EQ(receiver_.names.front(), "Guide");
    EXPECT_EQ(receiver_.data, &marker);
    ASSERT_EQ(receiver_.finished.size(), 1u);
    EXPECT_EQ(receiver_.finished[0].first, 0u);
}

TEST_F(SubtitlesTest, IntervalAndRunningFlagGovernTyping) {
    subtitles_->setDialogueList({{"", "abc", nullptr}});
    // The running flag is off by default, so two seconds pass without text. That time is not saved
    // up either, as the 0.05 s after switching on still types nothing.
    step(2);
    EXPECT_TRUE(receiver_.texts.empty());

    subtitles_->m_running = true;  // the default interval of 0.1 s
    step(0.05);
    EXPECT_TRUE(receiver_.texts.empty());
    // Brings the running time to 0.11 s, just past one interval, so exactly one character appears.
    step(0.06);
    EXPECT_EQ(receiver_.texts, std::vector<std::string>{"a"});
}

TEST_F(SubtitlesTest, MovingBetweenLines) {
    subtitles_->setDialogueList({{"", "first", nullptr}, {"", "second", nullptr}});
    subtitles_->m_running = true;
    // An interval of zero types one character per frame.
    subtitles_->m_interval = 0;
    stepFrames(2);
    EXPECT_EQ(receiver_.texts.back(), "fi");

    // The list has indexes 0 and 1, so these lie just outside it. A refused jump must leave both
    // the line and the typed position alone.
    for (int bad : {-1, 2}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(subtitles_->jumpToDialogue(bad));
        EXPECT_EQ(subtitles_->m_currentIndex, 0u);
        EXPECT_EQ(subtitles_->m_shownBytes, 2u);
    }
    subtitles_->showWholeDialogue();
    EXPECT_EQ(receiver_.texts.back(), "first");
    ASSERT_EQ(receiver_.finished.size(), 1u);
    size_t calls = receiver_.texts.size();
    // Once the line is shown whole, further frames must not report it again.
    stepFrames(3);
    EXPECT_EQ(receiver_.texts.size(), calls);

    EXPECT_TRUE(subtitles_->nextDialogue());
    stepFrames(6);
    EXPECT_EQ(receiver_.texts.back(), "second");
    EXPECT_EQ(receiver_.finished.back(), std::make_pair(size_t{1}, std::string("second")));
    // The last line has no successor, so the call fails and the index stays on it.
    EXPECT_FALSE(subtitles_->nextDialogue());
    EXPECT_EQ(subtitles_->m_currentIndex, 1u);
    EXPECT_TRUE(subtitles_->jumpToDialogue(0));
    EXPECT_EQ(subtitles_->m_shownBytes, 0u);
}

// The frames between two characters, and all of them once the line is shown whole, are idle: skipping
// them types each character at the frame stepping does.
TEST_F(SubtitlesTest, IdleFramesSkippedTypeAsSteppedFramesDo) {
    auto play = [this](bool skipping, long& skipped) {
        receiver_.texts.clear();
        subtitles_->setDialogueList({{"", "abcd", nullptr}});
        subtitles_->m_running = true;
        subtitles_->m_interval = 0.1f;
        engine::Director* director = engine::Director::getInstance();
        // The director's frame count carries on from the first run into the second, so frames are
        // noted relative to this start to make the two comparable.
        const unsigned start = director->getTotalFrames();
        std::vector<std::string> typed;
        size_t seen = 0;
        skipped = runFrames(60, skipping, [&] {
            if (receiver_.texts.size() == seen) return;
            seen = receiver_.texts.size();
            typed.push_back(std::to_string(director->getTotalFrames() - start) + " " +
                            receiver_.texts.back());
        });
        return typed;
    };
    long none = 0;
    long skipped = 0;
    const std::vector<std::string> stepped = play(false, none);
    EXPECT_EQ(play(true, skipped), stepped);
    EXPECT_EQ(stepped.size(), 4u);
    // Four of the 60 frames type something, which leaves at most 56 to skip.
    EXPECT_GT(skipped, 50);
}

TEST_F(SubtitlesTest, AnEmptyListTypesNothingAndShowsNothing) {
    subtitles_->setDialogueList({});
    subtitles_->m_running = true;
    subtitles_->showWholeDialogue();
    EXPECT_TRUE(logContains("VarnSubtitles::m_dialogueList::size() must >0"));
    EXPECT_FALSE(subtitles_->nextDialogue());
    // Even index 0 is out of range when the list is empty.
    EXPECT_FALSE(subtitles_->jumpToDialogue(0));
    step(1);
    EXPECT_TRUE(receiver_.texts.empty());
    EXPECT_TRUE(receiver_.finished.empty());
}

}  // namespace
}  // namespace varn::test
