// The text of every field and label as a screen reader asks for it through QAccessible: each
// boundary at each offset, the attribute runs a reader splits its reading by, caret, selection
// and edits; the skinned fields and labels, and the fields and spin boxes of Qt's own dialogs.
#include "CRecordingControl.h"
#include "CScriptedPlatformUi.h"
#include "QtPrinters.h"
#include "app/CRecorderDlg.h"
#include "app/SkinAccessibility.h"
#include "controls/CLabel.h"
#include "controls/CSkinEdit.h"

#include <QAccessible>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QIntValidator>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <thread>

namespace {

using Boundary = QAccessible::TextBoundaryType;

// Qt 6.4's own interface never returns from some of these calls: the guard ends the test program
// with the call's name rather than leaving it to the run's time limit.
class HangGuard {
public:
    // The watching thread starts with the guard and idles while m_what is empty, so a guard that
    // never runs a call ends nothing.
    HangGuard() : m_thread([this] { Watch(); }) {}
    // Tells the watcher to stop and waits for it. The lock sits in a scope of its own because
    // Watch must take the mutex again to see the flag and return: joining with it still held would
    // deadlock.
    ~HangGuard()
    {
        {
            // Setting the flag under the mutex keeps the wake-up from falling between the
            // watcher's test of m_done and its going to sleep.
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    // Runs the call on the caller's own thread and hands back its result, while the watcher only
    // keeps the time. The name should say which call it is, since it is all that is printed when
    // the call never returns.
    template <class Call> auto Run(const std::string& what, Call call)
    {
        Arm(what);
        // Disarming in a destructor lets the result be returned directly, works for a call that
        // returns void, and stops the clock even when the call throws.
        struct Disarm {
            HangGuard& guard;
            ~Disarm() { guard.Arm({}); }
        } disarm{*this};
        return call();
    }

private:
    // A name starts the clock and an empty one stops it. The name and the time change under one
    // lock, so the watcher can't measure a new call from the start of an earlier one.
    void Arm(const std::string& what)
    {
        const std::lock_guard lock(m_mutex);
        m_what = what;
        m_since = std::chrono::steady_clock::now();
    }
    // Looks at the clock every 200 ms, so a call that hangs is reported between 5 and roughly 5.2
    // seconds after it began.
    void Watch()
    {
        // Held all through the loop except inside wait_for, which releases it while sleeping; that
        // is when Arm and the destructor get their turn.
        std::unique_lock lock(m_mutex);
        while (!m_done) {
            // No predicate is needed: after a timeout, a notification or a spurious wake-up, the
            // conditions are tested afresh.
            m_wake.wait_for(lock, std::chrono::milliseconds(200));
            if (!m_done && !m_what.empty() && std::chrono::steady_clock::now() - m_since > std::chrono::seconds(5)) {
                std::fprintf(stderr, "No answer within 5 s from %s\n", m_what.c_str());
                // Nothing can unwind the stuck thread, so the process ends at once without running
                // destructors or exit handlers, which might wait for that thread or touch what it
                // is using. The message is out by then, as stderr is not buffered.
                std::_Exit(1);
            }
        }
    }

    // Guards m_what, m_since and m_done, which both threads use.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::string m_what;
    std::chrono::steady_clock::time_point m_since;
    bool m_done = false;
    // Must stay the last member: members are initialised in order of declaration, and Watch uses
    // the others as soon as the thread starts.
    std::thread m_thread;
};

// What one boundary call gave: the text and its half-open range, so "words" at 4-9 covers the
// characters 4 to 8.
struct Answer {
    QString text;
    // No expected answer has an end of -9, so a call that leaves its out-parameters untouched
    // fails the comparison instead of passing by luck.
    int start = -9, end = -9;
    bool operator==(const Answer&) const = default;
};

// GoogleTest finds this by argument lookup and prints a failing answer as, say, "words" 4-9.
void PrintTo(const Answer& a, std::ostream* os) { *os << '"' << a.text.toStdString() << "\" " << a.start << '-' << a.end; }

// The order matters: AskFor uses the value as an index into its list of words.
enum class Ask { Before, At, After };

// Sends one question to the matching call of the text interface, under the guard, and returns the
// text together with the ends it reported.
Answer AskFor(HangGuard& guard, QAccessibleTextInterface* text, Ask ask, int offset, Boundary boundary)
{
    const char* const asks[] = {"before", "at", "after"};
    // Composed before the guard is armed, so the five seconds cover the boundary call alone.
    const std::string what = std::string("the item ") + asks[int(ask)] + " offset " + std::to_string(offset) +
                             " by boundary " + std::to_string(int(boundary)) + " of '" +
                             text->text(0, text->characterCount()).toStdString() + "'";
    // Capturing by reference is fine here, since Run finishes the call before it returns.
    return guard.Run(what, [&] {
        Answer a;
        switch (ask) {
        case Ask::Before: a.text = text->textBeforeOffset(offset, boundary, &a.start, &a.end); break;
        case Ask::At: a.text = text->textAtOffset(offset, boundary, &a.start, &a.end); break;
        case Ask::After: a.text = text->textAfterOffset(offset, boundary, &a.start, &a.end); break;
        }
        return a;
    });
}

// Runs parallel to kBoundaryNames, and the loop in CheckEveryBoundaryAtEveryOffset counts to 6: a
// kind added here needs a name there and a new count.
const Boundary kBoundaries[] = {QAccessible::CharBoundary,      QAccessible::WordBoundary,
                                QAccessible::SentenceBoundary,  QAccessible::ParagraphBoundary,
                                QAccessible::LineBoundary,      QAccessible::NoBoundary};
const char* const kBoundaryNames[] = {"char", "word", "sentence", "paragraph", "line", "none"};

// What holds for any text a field or label shows: every call answers, an offset outside the
// text is refused, an answer is the text between its ends, the item at an offset holds it, the
// items before and after are its neighbours, and the items of each kind tile the text.
void CheckEveryBoundaryAtEveryOffset(QAccessibleInterface* face, HangGuard& guard, const std::string& who)
{
    QAccessibleTextInterface* text = face->textInterface();
    ASSERT_NE(text, nullptr) << who;
    // An end of -1 stands for the end of the text. This string is the yardstick for all the
    // answers below, so its length must first agree with characterCount().
    const QString whole = text->text(0, -1);
    const int length = int(whole.size());
    ASSERT_EQ(text->characterCount(), length) << who;
    // Read before the questions begin, because the offset -2 means the caret.
    const int caret = text->cursorPosition();
    for (int b = 0; b < 6; ++b) {
        const Boundary boundary = kBoundaries[b];
        // For a text of 19 characters these are 0, 9, 19 and 20, then -1 for the end, -2 for the
        // caret and -5, which means nothing. For an empty text the first three are all 0.
        for (const int offset : {0, length / 2, length, length + 1, -1, -2, -5}) {
            const std::string where =
                who + ", " + kBoundaryNames[b] + " at offset " + std::to_string(offset) + " of " + std::to_string(length);
            const Answer at = AskFor(guard, text, Ask::At, offset, boundary);
            const Answer before = AskFor(guard, text, Ask::Before, offset, boundary);
            const Answer after = AskFor(guard, text, Ask::After, offset, boundary);
            // Only these two offsets must be refused, with an empty text and -1 for both ends; -1
            // and -2 are special values and go on to the checks below.
            if (offset > length || offset == -5) {
                for (const Answer& a : {at, before, after})
                    EXPECT_EQ(a, (Answer{"", -1, -1})) << where;
                continue;
            }
            // With 19 characters and the caret at 9, -1 becomes 19 and -2 becomes 9.
            const int resolved = offset == -1 ? length : offset == -2 ? caret : offset;
            // A special offset must answer just as the place it stands for. For an ordinary offset
            // this asks the same thing twice, so the answer must also be repeatable.
            EXPECT_EQ(at, AskFor(guard, text, Ask::At, resolved, boundary)) << where;
            for (const Answer& a : {at, before, after}) {
                EXPECT_TRUE(0 <= a.start && a.start <= a.end && a.end <= length) << where << ": " << ::testing::PrintToString(a);
                EXPECT_EQ(a.text, whole.mid(a.start, a.end - a.start)) << where;
            }
            // Ends are exclusive: in "Two words. And more" offset 3 belongs to the space at 3-4,
            // not to "Two" at 0-3.
            if (resolved < length) {
                EXPECT_TRUE(at.start <= resolved && resolved < at.end) << where << ": " << ::testing::PrintToString(at);
            } else if (boundary == QAccessible::CharBoundary || length == 0) {
                // No character follows the end; the last word, sentence and line end there.
                EXPECT_EQ(at, (Answer{"", length, length})) << where;
            } else {
                // An offset at the very end belongs to the last item, so a caret behind "more"
                // still reads that word, 15-19.
                EXPECT_TRUE(at.start < length && at.end == length) << where << ": " << ::testing::PrintToString(at);
            }
            // Neighbours touch: around "words" at 4-9 lie " " ending at 4 and ". " starting at 9.
            // Where there is no neighbour the answer is empty, and only its two ends need to
            // agree.
            EXPECT_EQ(before.end, before.text.isEmpty() ? before.start : at.start) << where;
            EXPECT_EQ(after.start, after.text.isEmpty() ? after.end : at.end) << where;
        }
        // Item after item, the text comes back whole.
        QString tiled;
        // Every item must move the offset forward by at least one, so there are never more steps
        // than characters; the step count bounds the loop as well. By words, "Two words. And more"
        // comes back in seven items, the spaces and the full stop with its space included.
        for (int offset = 0, guardSteps = 0; offset < length && guardSteps <= length; ++guardSteps) {
            const Answer item = AskFor(guard, text, Ask::At, offset, boundary);
            // A failed ASSERT leaves only this helper; the calling test goes on with its next text
            // or widget.
            ASSERT_GT(item.end, offset) << who << ", " << kBoundaryNames[b] << " at " << offset;
            tiled += item.text;
            offset = item.end;
        }
        EXPECT_EQ(tiled, whole) << who << ", " << kBoundaryNames[b];
    }
}

// How a screen reader reads a text as it is told to speak it: it splits it by its attribute runs
// (each run from the end of the one before) and reads each run's text.
QString ReadByAttributeRuns(QAccessibleTextInterface* text)
{
    // Built the way a reader would speak it, so a run with wrong ends shows up as missing
    // characters when the caller compares it with the real text.
    QString read;
    const int length = text->characterCount();
    for (int offset = 0; offset < length;) {
        int start = -1, end = -1;
        text->attributes(offset, &start, &end);
        // Reading from the later of the run's start and the offset keeps a run that began earlier
        // from being read twice. An empty or reversed run adds nothing.
        if (end > std::max(start, offset))
            read += text->text(std::max(start, offset), end);
        // Moves on by at least one character even when a run ends where it begins, so the loop
        // finishes on bad ends too. For "300" with one run 0-3 it reads once and stops.
        offset = std::max(end, offset + 1);
    }
    return read;
}

class AccessibleText : public ::testing::Test {
protected:
    // GoogleTest calls this once before the suite's first test, so it has run before any of these
    // tests asks for an interface.
    static void SetUpTestSuite() { SkinAccessibility::Install(); }

    // A field, a skinned field, a skinned label and a spin box, shown.
    template <class W> W* Show(std::unique_ptr<W>& owner)
    {
        // The widget has no parent: the caller's unique_ptr owns it and the returned pointer is
        // only borrowed. A second Show on the same owner destroys the first widget.
        owner = std::make_unique<W>();
        owner->resize(300, 30);
        owner->show();
        return owner.get();
    }
    static QAccessibleTextInterface* TextOf(QObject* object)
    {
        // The interface belongs to Qt's accessibility cache, so callers must not delete it. The
        // result is null when the object has no interface or its interface has no text.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
        return face ? face->textInterface() : nullptr;
    }

    // GoogleTest builds a fixture for each test, so each test has its own watcher, joined when the
    // fixture goes.
    HangGuard m_guard;
};

// The edge cases of splitting: nothing at all, a single character, blanks without a word, and
// several words in two sentences.
const char* const kTexts[] = {"", "a", "   ", "Two words. And more"};

TEST_F(AccessibleText, FieldsAndLabelsAnswerEveryBoundaryAtEveryOffset)
{
    std::unique_ptr<QLineEdit> plain;
    std::unique_ptr<CSkinEdit> skinned;
    std::unique_ptr<CLabel> label;
    Show(plain);
    Show(skinned);
    Show(label);
    for (const char* t : kTexts) {
        const QString text = QString::fromUtf8(t);
        plain->setText(text);
        // Comes after setText, which leaves the caret at the end of a line edit; in the middle,
        // the caret offset -2 and the end offset -1 ask about different places.
        plain->setCursorPosition(int(text.size()) / 2);
        skinned->setText(text);
        label->SetLabelText(text);
        CheckEveryBoundaryAtEveryOffset(QAccessible::queryAccessibleInterface(plain.get()), m_guard,
                                        "a line edit holding '" + text.toStdString() + "'");
        CheckEveryBoundaryAtEveryOffset(QAccessible::queryAccessibleInterface(skinned.get()), m_guard,
                                        "a skinned field holding '" + text.toStdString() + "'");
        CheckEveryBoundaryAtEveryOffset(QAccessible::queryAccessibleInterface(label.get()), m_guard,
                                        "a skinned label reading '" + text.toStdString() + "'");
    }
    // A label reads as plain text and offers no editing interface, while the skinned field reads
    // as editable.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(label.get())->role(), QAccessible::StaticText);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(label.get())->editableTextInterface(), nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(skinned.get())->role(), QAccessible::EditableText);
}

TEST_F(AccessibleText, ItemsAreTheWordsSentencesAndLinesOfTheText)
{
    std::unique_ptr<CSkinEdit> field;
    Show(field);
    // "Two words. And more": words 0-3, 4-9, 11-14, 15-19; sentences 0-11, 11-19.
    const struct {
        // Rows at offset 19 pin the end of the text: by character nothing is there, 19-19, but by
        // word it is still "more", 15-19. A missing neighbour is empty and sits at the edge, 0-0
        // before the first item and 19-19 after the last, while an offset past the end, such as 1
        // in an empty text, gives -1 for both.
        const char* text;
        Ask ask;
        Boundary boundary;
        int offset;
        Answer answer;
    } table[] = {
        {"Two words. And more", Ask::At, QAccessible::CharBoundary, 0, {"T", 0, 1}},
        {"Two words. And more", Ask::Before, QAccessible::CharBoundary, 19, {"e", 18, 19}},
        {"Two words. And more", Ask::After, QAccessible::CharBoundary, 18, {"", 19, 19}},
        {"Two words. And more", Ask::At, QAccessible::WordBoundary, 0, {"Two", 0, 3}},
        {"Two words. And more", Ask::At, QAccessible::WordBoundary, 3, {" ", 3, 4}},
        {"Two words. And more", Ask::At, QAccessible::WordBoundary, 6, {"words", 4, 9}},
        {"Two words. And more", Ask::After, QAccessible::WordBoundary, 6, {". ", 9, 11}},
        {"Two words. And more", Ask::At, QAccessible::WordBoundary, 19, {"more", 15, 19}},
        {"Two words. And more", Ask::Before, QAccessible::WordBoundary, 19, {" ", 14, 15}},
        {"Two words. And more", Ask::Before, QAccessible::WordBoundary, 0, {"", 0, 0}},
        {"Two words. And more", Ask::After, QAccessible::WordBoundary, 19, {"", 19, 19}},
        {"Two words. And more", Ask::At, QAccessible::SentenceBoundary, 0, {"Two words. ", 0, 11}},
        {"Two words. And more", Ask::At, QAccessible::SentenceBoundary, 19, {"And more", 11, 19}},
        {"Two words. And more", Ask::Before, QAccessible::SentenceBoundary, 19, {"Two words. ", 0, 11}},
        {"Two words. And more", Ask::After, QAccessible::SentenceBoundary, 0, {"And more", 11, 19}},
        {"Two words. And more", Ask::At, QAccessible::LineBoundary, 9, {"Two words. And more", 0, 19}},
        {"Two words. And more", Ask::At, QAccessible::ParagraphBoundary, 19, {"Two words. And more", 0, 19}},
        {"Two words. And more", Ask::After, QAccessible::LineBoundary, 9, {"", 19, 19}},
        {"Two words. And more", Ask::At, QAccessible::NoBoundary, 19, {"Two words. And more", 0, 19}},
        {"Two words. And more", Ask::Before, QAccessible::NoBoundary, 19, {"", 0, 0}},
        {"MP3", Ask::At, QAccessible::WordBoundary, 3, {"MP3", 0, 3}},
        {"300", Ask::At, QAccessible::SentenceBoundary, 3, {"300", 0, 3}},
        {"a", Ask::At, QAccessible::WordBoundary, 1, {"a", 0, 1}},
        {"a", Ask::At, QAccessible::CharBoundary, 1, {"", 1, 1}},
        {"a", Ask::Before, QAccessible::CharBoundary, 1, {"a", 0, 1}},
        {"   ", Ask::At, QAccessible::WordBoundary, 0, {"   ", 0, 3}},
        {"   ", Ask::At, QAccessible::SentenceBoundary, 3, {"   ", 0, 3}},
        {"", Ask::At, QAccessible::WordBoundary, 0, {"", 0, 0}},
        {"", Ask::At, QAccessible::LineBoundary, -1, {"", 0, 0}},
        {"", Ask::After, QAccessible::NoBoundary, 1, {"", -1, -1}},
    };
    for (const auto& row : table) {
        field->setText(QString::fromUtf8(row.text));
        EXPECT_EQ(AskFor(m_guard, TextOf(field.get()), row.ask, row.offset, row.boundary), row.answer)
            << "'" << row.text << "', " << int(row.ask) << " " << int(row.boundary) << " at " << row.offset;
    }
}

// A screen reader that splits "300" by runs ending where they begin read "30", and "0" as nothing.
TEST_F(AccessibleText, OneAttributeRunCoversTheWholeText)
{
    std::unique_ptr<CSkinEdit> field;
    std::unique_ptr<CLabel> label;
    Show(field);
    Show(label);
    for (const char* t : {"300", "0", "MP3", "Two words. And more", ""}) {
        field->setText(QString::fromUtf8(t));
        label->SetLabelText(QString::fromUtf8(t));
        // The list's type is spelled out because the two pointers differ in type and could not be
        // deduced to a common one.
        for (QObject* o : std::initializer_list<QObject*>{field.get(), label.get()}) {
            QAccessibleTextInterface* text = TextOf(o);
            EXPECT_EQ(ReadByAttributeRuns(text), t) << o->metaObject()->className();
            int start = -9, end = -9;
            // Asked from the middle, the run must still begin at 0: for "300" the offset 1 gives
            // 0-3, and for the empty text 0 gives 0-0.
            text->attributes(text->characterCount() / 2, &start, &end);
            EXPECT_EQ(start, 0) << t;
            EXPECT_EQ(end, text->characterCount()) << t;
            // Past the end there is no run. The start was 0 just before, so the call must really
            // write -1.
            text->attributes(text->characterCount() + 1, &start, &end);
            EXPECT_EQ(start, -1) << t;
        }
    }
}

TEST_F(AccessibleText, CaretSelectionAndPlacesFollowTheField)
{
    std::unique_ptr<CSkinEdit> field;
    Show(field);
    field->setText(QStringLiteral("kbit/s 300"));
    QAccessibleTextInterface* text = TextOf(field.get());
    // The caret is set through the interface, then read from both the field and the interface,
    // which must agree.
    text->setCursorPosition(4);
    EXPECT_EQ(field->cursorPosition(), 4);
    EXPECT_EQ(text->cursorPosition(), 4);
    // A place beyond the text is brought back to its end, 10 for "kbit/s 300". The question at the
    // caret after it therefore finds the last word, 7-10.
    text->setCursorPosition(99);
    EXPECT_EQ(text->cursorPosition(), 10);
    EXPECT_EQ(AskFor(m_guard, text, Ask::At, -2, QAccessible::WordBoundary), (Answer{"300", 7, 10}));

    int start = -9, end = -9;
    EXPECT_EQ(text->selectionCount(), 0);
    // The first argument is the selection's index and the end is exclusive, so 7 and 10 select
    // "300".
    text->setSelection(0, 7, 10);
    EXPECT_EQ(field->selectedText(), "300");
    EXPECT_EQ(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(7, 10));
    // The field has a single selection, index 0; any other index answers -1 for both ends.
    text->selection(1, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(-1, -1));
    // With room for one selection only, adding 0-4 replaces the one before it.
    text->addSelection(0, 4);
    EXPECT_EQ(field->selectedText(), "kbit");
    text->removeSelection(0);
    EXPECT_EQ(text->selectionCount(), 0);

    // Each character lies where the field drew it: the point in its middle gives it back.
    QRect previous;
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        // Rectangles and points are in screen coordinates, hence mapFromGlobal before comparing
        // with the field's own rectangle.
        const QRect box = text->characterRect(offset);
        ASSERT_FALSE(box.isEmpty()) << offset;
        EXPECT_TRUE(field->rect().contains(field->mapFromGlobal(box.center()))) << offset;
        EXPECT_EQ(text->offsetAtPoint(box.center()), offset);
        if (offset > 0) {
            // Each character's middle lies to the right of the whole previous box, so the boxes
            // must advance with the text and not merely differ.
            EXPECT_GT(box.center().x(), previous.right()) << offset;
        }
        previous = box;
    }
    // Offset 10 is a valid caret place but holds no character, so it has no rectangle; a point
    // outside the field likewise has no offset.
    EXPECT_TRUE(text->characterRect(10).isNull());
    EXPECT_EQ(text->offsetAtPoint(field->mapToGlobal(QPoint(-5, -5))), -1);
}

TEST_F(AccessibleText, EditsGoThroughTheFieldAsTypingDoes)
{
    std::unique_ptr<CSkinEdit> field;
    Show(field);
    field->setText(QStringLiteral("300"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(field.get());
    QAccessibleEditableTextInterface* edit = face->editableTextInterface();
    ASSERT_NE(edit, nullptr);
    // QLineEdit emits textEdited for a user's edits but not for setText(), so the count shows
    // which way an edit went in.
    QSignalSpy typed(field.get(), &QLineEdit::textEdited);
    // An offset of -1 inserts at the end, giving 3000. The next steps replace the first character,
    // 2000, then delete from 1 to the end, leaving 2.
    edit->insertText(-1, QStringLiteral("0"));
    EXPECT_EQ(field->text(), "3000");
    edit->replaceText(0, 1, QStringLiteral("2"));
    EXPECT_EQ(field->text(), "2000");
    edit->deleteText(1, -1);
    EXPECT_EQ(field->text(), "2");
    face->setText(QAccessible::Value, QStringLiteral("640"));
    EXPECT_EQ(field->text(), "640");
    EXPECT_EQ(face->text(QAccessible::Value), "640");
    // Four edits, one signal each: a replacement must not count as a deletion plus an insertion.
    EXPECT_EQ(typed.count(), 4);

    // The field's own rules hold: its validator, and read-only.
    field->setValidator(new QIntValidator(0, 9999, field.get()));
    // A letter put into 640 and a whole value that is no number are both turned down by the
    // validator, and the old text stays complete.
    edit->insertText(0, QStringLiteral("x"));
    face->setText(QAccessible::Value, QStringLiteral("MP3"));
    EXPECT_EQ(field->text(), "640");
    field->setReadOnly(true);
    edit->replaceText(0, -1, QStringLiteral("1"));
    EXPECT_EQ(field->text(), "640");
    EXPECT_TRUE(face->state().readOnly);
    EXPECT_FALSE(face->state().editable);

    // A password field gives its bullets, never the password.
    field->setReadOnly(false);
    // The digits-only rule and read-only are lifted again, so that the echo mode alone decides
    // what is read next.
    field->setValidator(nullptr);
    field->setEchoMode(QLineEdit::Password);
    EXPECT_FALSE(face->textInterface()->text(0, -1).contains(QStringLiteral("640")));
    // The mask keeps the length: three characters for 640, so offsets and caret still fit the
    // field.
    EXPECT_EQ(face->textInterface()->characterCount(), 3);
    EXPECT_FALSE(face->text(QAccessible::Value).contains(QStringLiteral("640")));
}

TEST_F(AccessibleText, SpinBoxesReadTheirValueAndTheirFieldsText)
{
    std::unique_ptr<QSpinBox> box;
    Show(box);
    // The range comes first because setValue clamps to it, and a new QSpinBox stops at 99: 300
    // would become 99.
    box->setRange(0, 1000);
    box->setValue(300);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box.get());
    EXPECT_EQ(face->role(), QAccessible::SpinBox);
    EXPECT_EQ(face->text(QAccessible::Value), "300");
    ASSERT_NE(face->valueInterface(), nullptr);
    EXPECT_EQ(face->valueInterface()->currentValue().toInt(), 300);
    EXPECT_EQ(face->valueInterface()->maximumValue().toInt(), 1000);
    CheckEveryBoundaryAtEveryOffset(face, m_guard, "a spin box at 300");
    EXPECT_EQ(ReadByAttributeRuns(face->textInterface()), "300");
    // Text and number must stay in step both ways: replacing the text changes the box's value, and
    // setting the value changes the text.
    face->editableTextInterface()->replaceText(0, -1, QStringLiteral("42"));
    EXPECT_EQ(box->value(), 42);
    face->valueInterface()->setCurrentValue(7);
    EXPECT_EQ(face->textInterface()->text(0, -1), "7");
}

// The window's fields, the format box's text and its labels, on the start-up skin, read whole.
TEST_F(AccessibleText, TheWindowsFieldsAndLabelsReadWhole)
{
    CScriptedPlatformUi ui;
    const QString cwd = QDir::currentPath();
    // The skins folder is the working directory only while the window is built and initialised;
    // the old one is restored right after.
    QDir::setCurrent(QStringLiteral(SKINREC_SKINS_DIR));
    CRecorderDlg window(ui, std::make_unique<CRecordingControl>());
    window.OnInitDialog();
    QDir::setCurrent(cwd);
    window.show();
    // The text comes from the widget itself, as the standard to hold the accessible reading
    // against; the element's name only labels failures.
    struct Shown {
        QWidget* widget;
        QString text, element;
    };
    std::vector<Shown> shown;
    for (const auto& field : window.m_arrEdits)
        shown.push_back({field.get(), field->text(), field->m_strName});
    for (const auto& box : window.m_arrCombos)
        shown.push_back({box->m_pEdit.get(), box->m_pEdit->text(), box->m_pEdit->m_strName});
    for (const auto& label : window.m_arrLabels)
        shown.push_back({label.get(), label->LabelText(), label->m_strName});
    // Keeps the loop below from passing because it found little or nothing to check.
    ASSERT_GE(shown.size(), 6u);
    QStringList values;
    for (const Shown& s : shown) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(s.widget);
        CheckEveryBoundaryAtEveryOffset(face, m_guard, s.element.toStdString());
        EXPECT_EQ(ReadByAttributeRuns(face->textInterface()), s.text) << s.element.toStdString();
        values << s.text;
    }
    // The values the reader shortened: the format, and the waveform's fields.
    EXPECT_TRUE(values.contains("MP3")) << values.join(", ").toStdString();
    EXPECT_TRUE(values.contains("300")) << values.join(", ").toStdString();
    EXPECT_TRUE(values.contains("0")) << values.join(", ").toStdString();
}

// The fields the program shows in dialogs: its settings, and Qt's own save and colour dialogs.
TEST_F(AccessibleText, EveryFieldOfTheProgramsDialogsAnswers)
{
    CScriptedPlatformUi ui;
    CRecorderDlg window(ui, std::make_unique<CRecordingControl>());
    window.OnInitDialog();
    QFileDialog save;
    // A native dialog would have no Qt child widgets for findChildren to return; the same holds
    // for the colour dialog.
    save.setOption(QFileDialog::DontUseNativeDialog);
    save.setAcceptMode(QFileDialog::AcceptSave);
    // Gives the dialog a file name to show, so that its name field is not tested empty.
    save.selectFile(QStringLiteral("Recording 1.mp3"));
    QColorDialog colours(QColor(0x30, 0x60, 0x90));
    colours.setOption(QColorDialog::DontUseNativeDialog);
    int fields = 0, spinBoxes = 0;
    for (QWidget* dialog : std::initializer_list<QWidget*>{&window.m_dlgDeviceSettings, &save, &colours}) {
        dialog->show();
        for (QLineEdit* field : dialog->findChildren<QLineEdit*>()) {
            // Qt gives this name to the line edit inside a spin box. Its text is checked through
            // the box that owns it.
            if (field->objectName() == QLatin1String("qt_spinbox_lineedit"))
                continue;
            ++fields;
            CheckEveryBoundaryAtEveryOffset(QAccessible::queryAccessibleInterface(field), m_guard,
                                            std::string(dialog->metaObject()->className()) + "'s field '" +
                                                field->text().toStdString() + "'");
        }
        for (QSpinBox* box : dialog->findChildren<QSpinBox*>()) {
            ++spinBoxes;
            CheckEveryBoundaryAtEveryOffset(QAccessible::queryAccessibleInterface(box), m_guard,
                                            std::string(dialog->metaObject()->className()) + "'s spin box at " +
                                                std::to_string(box->value()));
            // Compared with text(), not value(), because the box may show a prefix or suffix
            // around the number.
            EXPECT_EQ(ReadByAttributeRuns(QAccessible::queryAccessibleInterface(box)->textInterface()), box->text());
        }
        dialog->hide();
    }
    // Lower limits, so that a search that finds no fields or boxes fails instead of passing
    // unchecked.
    EXPECT_GE(fields, 3);
    EXPECT_GE(spinBoxes, 6);
}

} // namespace
