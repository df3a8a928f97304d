/*
 * Tests the hover-button control, placed through placeControl from a temporary copy of the control
 * libraries into a Host widget that counts the mouse presses reaching it. The fixture finds the
 * four frame lines by the object names Line1_1 to Line1_4 and the caption as Label4_0, and
 * delivers hand-built mouse moves. The tests check the initial look, that the frame appears only
 * after a move over the caption and then stays, the frame lines' geometry and colours, and that
 * clicks never reach the host. They also check that Quorlin1.so carries the hover class's identity
 * while the panel's class id finds nothing in it.
 */
#include "chrome/ui/look.h"
#include "controls/control_library.h"
#include "controls/ui/control_host.h"
#include "controls/ui/library_folder.h"
#include "support/qt_print.h"
#include "support/widgets.h"

#include <QApplication>
#include <QFrame>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QMouseEvent>
#include <QPluginLoader>
#include <QTest>
#include <gtest/gtest.h>

namespace qc {
namespace {

// Class id handed to placeControl; the metadata test expects this same string as the id of
// Quorlin1.so's first class.
const char* const kHoverClassId = "04ED01C6-4CDE-11D6-ACC7-AD4572E34B08";

// A host that counts the mouse presses that reach it.
class Host : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

class HoverButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An empty PropertyStore gives the button no stored values, so the first test sees the
        // state the control sets up on its own.
        button = placeControl(libraries.path(), QString::fromLatin1(kHoverClassId), PropertyStore(), &host);
        ASSERT_NE(button, nullptr);
        host.resize(300, 200);
        host.show();
    }
    // Only the button's direct children are searched, and index runs 1 to 4, matching Line1_1 to
    // Line1_4.
    QFrame* line(int index) const {
        return test::findWidget<QFrame>(*button, QStringLiteral("Line1_%1").arg(index),
                                        Qt::FindDirectChildrenOnly);
    }
    // line(i) is used without a null check, so this needs all four lines to exist; the first test
    // asserts that they do.
    bool frameShown() const {
        for (int i = 1; i <= 4; ++i)
            if (!line(i)->isVisible())
                return false;
        return true;
    }
    // The event is built by hand at local point (3, 3) and delivered synchronously with sendEvent,
    // so no real cursor moves and the control sees exactly this one move with the given held
    // buttons.
    void moveOver(QWidget* widget, Qt::MouseButtons held = Qt::NoButton) {
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), widget->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                         held, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    QLabel* caption() const { return test::findWidget<QLabel>(*button, "Label4_0"); }

    test::LibraryFolder libraries;
    Host host;
    QWidget* button = nullptr;
};

TEST_F(HoverButtonTest, ANewButtonShowsOnlyItsCaption) {
    EXPECT_STREQ(button->metaObject()->className(), "qc::HoverButton");
    EXPECT_EQ(button->size(), QSize(235, 157));
    EXPECT_EQ(button->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xFF));
    ASSERT_NE(caption(), nullptr);
    EXPECT_EQ(caption()->text(), qs("确定"));
    EXPECT_EQ(caption()->pos(), QPoint(32, 8));
    EXPECT_FALSE(caption()->autoFillBackground());
    for (int i = 1; i <= 4; ++i) {
        ASSERT_NE(line(i), nullptr) << i;
        EXPECT_FALSE(line(i)->isVisible()) << i;
    }
}

TEST_F(HoverButtonTest, TheFrameAppearsOverTheCaptionNotOverTheRestAndStays) {
    moveOver(button);
    EXPECT_FALSE(frameShown());
    // Only the move over the caption, here with the right button held, shows the frame; the
    // earlier move over the rest of the button did not.
    moveOver(caption(), Qt::RightButton);
    EXPECT_TRUE(frameShown());
    moveOver(button);
    EXPECT_TRUE(frameShown());

    // Expected geometry and colour of Line1_1 to Line1_4 in order: a white left edge, a Base top,
    // a Shadow bottom and a black right edge, together outlining the box from (2, 2) to (78, 24).
    const std::pair<QRect, QColor> lines[] = {
        {QRect(2, 2, 1, 22), Qt::white},
        {QRect(2, 2, 76, 1), button->palette().color(QPalette::Base)},
        {QRect(2, 24, 76, 1), button->palette().color(QPalette::Shadow)},
        {QRect(78, 2, 1, 23), Qt::black},
    };
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(line(i)->geometry(), lines[i - 1].first) << i;
        EXPECT_EQ(line(i)->palette().color(QPalette::Window), lines[i - 1].second) << i;
    }
}

TEST_F(HoverButtonTest, AClickOnTheCaptionTellsTheHostNothing) {
    QTest::mouseClick(caption(), Qt::LeftButton);
    // (200, 100) lies inside the 235×157 button but far from the caption; after both clicks the
    // host has counted no press and the frame is still hidden.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(200, 100));
    EXPECT_EQ(host.presses, 0);
    EXPECT_FALSE(frameShown());
}

TEST(HoverLibrary, SharesTheProgrammaticNameButNotTheClass) {
    test::LibraryFolder libraries({"Quorlin1.so"});
    QPluginLoader loader(libraries.path() + qs("/Quorlin1.so"));
    const QJsonObject meta = loader.metaData().value(qs("MetaData")).toObject();
    EXPECT_EQ(meta.value(qs("typeLibrary")).toObject().value(qs("id")).toString(),
              qs("04ED01C4-4CDE-11D6-ACC7-AD4572E34B08"));
    const QJsonObject type = meta.value(qs("classes")).toArray().at(0).toObject();
    EXPECT_EQ(type.value(qs("id")).toString(), qs(kHoverClassId));
    EXPECT_EQ(type.value(qs("programmaticId")).toString(), qs("Quorlin1.UserControl1"));
    EXPECT_EQ(type.value(qs("defaultInterface")).toObject().value(qs("id")).toString(),
              qs("04ED0213-4CDE-11D6-ACC7-AD4572E34B08"));
    EXPECT_EQ(type.value(qs("eventInterface")).toObject().value(qs("id")).toString(),
              qs("04ED0214-4CDE-11D6-ACC7-AD4572E34B08"));
    EXPECT_EQ(meta.value(qs("version")).toObject().value(qs("fileName")).toString(), qs("Quorlin1.ocx"));

    QWidget form;
    // With only Quorlin1.so in the folder the panel's class id gives no control, although the
    // opacity library's class has the same programmatic id, Quorlin1.UserControl1.
    EXPECT_EQ(placeControl(libraries.path(), QString::fromLatin1(kPanelClassId), PropertyStore(), &form),
              nullptr);
    ASSERT_NE(loader.instance(), nullptr);
    // The picture path is read after instance() has loaded the library; a QImage that cannot be
    // read is null with size 0×0 and fails this check.
    EXPECT_EQ(QImage(type.value(qs("toolboxPicture")).toString()).size(), QSize(16, 15));
}

} // namespace
} // namespace qc
