/*
 * Tests the transparent panel control from opacity.so, placed in a red Host that records the keys
 * passed on to it. Handlers slots, connected by signature to the panel's KeyPress, KeyDown and
 * MouseDown signals, receive reference arguments and may rewrite them. SetUp stores only a Font,
 * places the panel at (20, 20) with size 187×51 and makes the connections before any test sends
 * input. The tests cover default properties, painting for each BackStyle, property order and
 * change notices, saving only what differs from defaults, key and mouse forwarding, the library's
 * metadata, and lookups that fail or place the main window's panel.
 */
#include "chrome/ui/look.h"
#include "controls/control_library.h"
#include "controls/ui/control_host.h"
#include "controls/ui/library_folder.h"
#include "support/qt_print.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QKeyEvent>
#include <QPluginLoader>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace qc {
namespace {

// The host form: a red picture under the panel, and the keys that reach it.
class Host : public QWidget {
public:
    // A filled red Window colour lets shownColour tell whether the panel shows the host through it
    // or paints its own colour.
    Host() {
        setAutoFillBackground(true);
        QPalette red = palette();
        red.setColor(QPalette::Window, Qt::red);
        setPalette(red);
        setFont(songFont(9));
        resize(300, 120);
    }
    // Each key that reaches the host, as its Qt key code and text, in arrival order.
    std::vector<std::pair<int, QString>> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override { keys.emplace_back(event->key(), event->text()); }
};

// A host's event handlers, connected by name: they change the arguments they are given.
class Handlers : public QObject {
    Q_OBJECT
public:
    // Below zero leaves the argument as it is; zero or more replaces KeyAscii or KeyCode, and a
    // test uses 0 and then expects no key to reach the host.
    short newKeyAscii = -1;
    short newKeyCode = -1;
    // One entry per MouseDown as {Button, Shift, X, Y}, the two shorts widened to float so a
    // single vector holds all four.
    std::vector<std::vector<float>> mouseDowns;

public slots:
    // Writes through the reference are seen by the emitting panel only because the connection is
    // direct, as both objects live in the test's thread.
    void onKeyPress(short& KeyAscii) {
        if (newKeyAscii >= 0)
            KeyAscii = newKeyAscii;
    }
    void onKeyDown(short& KeyCode, short&) {
        if (newKeyCode >= 0)
            KeyCode = newKeyCode;
    }
    void onMouseDown(short& Button, short& Shift, float& X, float& Y) {
        mouseDowns.push_back({float(Button), float(Shift), X, Y});
    }
};

class TransparentPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        PropertyStore stored;
        // Only Font is stored, so every other property the panel reports comes from its own
        // defaults.
        stored.write(qs("Font"), songFont(9), QVariant());
        panel = placeControl(libraries.path(), QString::fromLatin1(kPanelClassId), stored, &host);
        ASSERT_NE(panel, nullptr);
        panel->setGeometry(20, 20, 187, 51);
        host.show();
        // SIGNAL and SLOT match by normalized signature text, so the reference parameter lists
        // must be written exactly as the panel declares them.
        QObject::connect(panel, SIGNAL(KeyPress(short&)), &handlers, SLOT(onKeyPress(short&)));
        QObject::connect(panel, SIGNAL(KeyDown(short&, short&)), &handlers, SLOT(onKeyDown(short&, short&)));
        QObject::connect(panel, SIGNAL(MouseDown(short&, short&, float&, float&)), &handlers,
                         SLOT(onMouseDown(short&, short&, float&, float&)));
    }
    // Point (100, 40) lies inside the panel's area, x 20 to 206 and y 20 to 70, so the pixel shows
    // either the panel's own colour or the red host through it.
    QColor shownColour() { return host.grab().toImage().pixelColor(100, 40); }

    test::LibraryFolder libraries;
    Host host;
    Handlers handlers;
    QWidget* panel = nullptr;
};

// Both libraries are in the folder, and the lookup by kPanelClassId must pick opacity.so's class,
// not Quorlin1.so's class with the same programmatic id.
TEST_F(TransparentPanelTest, IsThePanelNotTheHoverButtonThatSharesItsName) {
    EXPECT_STREQ(panel->metaObject()->className(), "qc::TransparentPanel");
}

TEST_F(TransparentPanelTest, LoadedFromAStoreHoldingOnlyAFontTakesTheDefaults) {
    EXPECT_EQ(panel->property("BackStyle").toInt(), 0);
    EXPECT_EQ(panel->property("BorderStyle").toInt(), 0);
    EXPECT_TRUE(panel->property("Enabled").toBool());
    // BackColor defaults to black, unseen while BackStyle is 0; the next test shows it once
    // BackStyle is 1.
    EXPECT_EQ(panel->property("BackColor").value<QColor>(), QColor(Qt::black));
    EXPECT_EQ(panel->property("ForeColor").value<QColor>(),
              QApplication::palette().color(QPalette::ButtonText));
    EXPECT_EQ(panel->property("Font").value<QFont>(), songFont(9));
    EXPECT_TRUE(panel->property("Picture").value<QPixmap>().isNull());
}

TEST_F(TransparentPanelTest, TransparentShowsTheHostAndOpaqueShowsBlack) {
    EXPECT_EQ(shownColour(), QColor(Qt::red));
    // BackStyle 1 makes the panel paint its black default; grab() renders the widgets afresh, so
    // each check sees the state after the write just made.
    panel->setProperty("BackStyle", 1);
    EXPECT_EQ(shownColour(), QColor(Qt::black));
    panel->setProperty("BackColor", QColor(Qt::blue));
    EXPECT_EQ(shownColour(), QColor(Qt::blue));
}

TEST_F(TransparentPanelTest, MembersInTheInterfaceOrder) {
    const QMetaObject* meta = panel->metaObject();
    const char* const names[] = {"BackColor", "ForeColor",   "Enabled", "Font",
                                 "BackStyle", "BorderStyle", "Picture"};
    // Counting from propertyOffset skips QWidget's inherited properties, leaving exactly the seven
    // the panel itself declares, in declaration order.
    ASSERT_EQ(meta->propertyCount() - meta->propertyOffset(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_STREQ(meta->property(meta->propertyOffset() + i).name(), names[i]);
    EXPECT_GE(meta->indexOfMethod("Refresh()"), 0);
    // invokeMethod returns false when no Refresh method is registered, so this checks it can be
    // called by name.
    EXPECT_TRUE(QMetaObject::invokeMethod(panel, "Refresh"));
}

TEST_F(TransparentPanelTest, EachWriteSendsOneNoticeWithTheStoredName) {
    QPixmap picture(4, 4);
    picture.fill(Qt::green);
    const std::pair<const char*, QVariant> writes[] = {
        {"BackColor", QColor(Qt::blue)},
        {"ForeColor", QColor(Qt::white)},
        {"Enabled", false},
        {"Font", songFont(12)},
        {"BackStyle", 1},
        {"BorderStyle", 1},
        {"Picture", picture},
    };
    for (const auto& [name, value] : writes) {
        // A new spy per write, so the count covers only that one setProperty call.
        QSignalSpy notices(panel, SIGNAL(PropertyChanged(QString)));
        // QObject::setProperty returns true only for a declared property it could write, so false
        // means the name or the value's type did not fit.
        ASSERT_TRUE(panel->setProperty(name, value)) << name;
        ASSERT_EQ(notices.size(), 1) << name;
        EXPECT_EQ(notices.at(0).at(0).toString(), qs(name));
    }
    // Enabled and Font also change the QWidget's own state, not only the panel's property values.
    EXPECT_FALSE(panel->isEnabled());
    EXPECT_EQ(panel->font(), songFont(12));
}

TEST_F(TransparentPanelTest, SavesOnlyWhatDiffersFromTheDefaults) {
    auto* persistent = qobject_cast<PersistentControl*>(panel);
    ASSERT_NE(persistent, nullptr);
    PropertyStore saved;
    // Straight after loading nothing is written, not even the Font that the store held.
    persistent->WriteProperties(saved);
    EXPECT_TRUE(saved.names().isEmpty()) << saved.names().join(qs(",")).toStdString();

    panel->setProperty("BackStyle", 1);
    panel->setProperty("BorderStyle", 1);
    persistent->WriteProperties(saved);
    // Only the two changed properties are written, and the store lists them in this order.
    EXPECT_EQ(saved.names(), QStringList({qs("BackStyle"), qs("BorderStyle")}));
    EXPECT_EQ(saved.read(qs("BackStyle"), 0).toInt(), 1);
}

TEST_F(TransparentPanelTest, AHandlerThatChangesKeyAsciiChangesTheKeyPassedOn) {
    panel->setProperty("BackStyle", 1);
    panel->setFocus();
    QTest::keyClick(panel, Qt::Key_A, Qt::NoModifier);
    ASSERT_EQ(host.keys.size(), 1u);
    EXPECT_EQ(host.keys[0].second, qs("a"));

    handlers.newKeyAscii = 'B';
    QTest::keyClick(panel, Qt::Key_A, Qt::NoModifier);
    ASSERT_EQ(host.keys.size(), 2u);
    EXPECT_EQ(host.keys[1].second, qs("B"));

    // Setting KeyAscii to 0 swallows the key, so the host's count stays at 2.
    handlers.newKeyAscii = 0;
    QTest::keyClick(panel, Qt::Key_A, Qt::NoModifier);
    EXPECT_EQ(host.keys.size(), 2u);
}

TEST_F(TransparentPanelTest, AHandlerThatChangesKeyCodeChangesTheKeyPassedOn) {
    handlers.newKeyCode = 112; // F1
    // The handler replaces the Return key's code, and the host receives Qt::Key_F1 instead.
    QTest::keyClick(panel, Qt::Key_Return, Qt::NoModifier);
    ASSERT_EQ(host.keys.size(), 1u);
    EXPECT_EQ(host.keys[0].first, int(Qt::Key_F1));
}

// Where the panel shows nothing of its own, a click finds the host beneath it.
TEST_F(TransparentPanelTest, TheMouseGoesThroughOnlyWhileThePanelShowsNothing) {
    // geometry().center() is in host coordinates, the ones childAt expects.
    const QPoint inside = panel->geometry().center();
    // With BackStyle 0 and no Picture, childAt finds no child at that point, so the host gets the
    // mouse.
    EXPECT_EQ(host.childAt(inside), nullptr);
    panel->setProperty("BackStyle", 1);
    EXPECT_EQ(host.childAt(inside), panel);
    panel->setProperty("BackStyle", 0);
    QPixmap picture(4, 4);
    picture.fill(Qt::green);
    // A picture makes the panel take the mouse again even though BackStyle is back to 0.
    panel->setProperty("Picture", picture);
    EXPECT_EQ(host.childAt(inside), panel);
}

TEST_F(TransparentPanelTest, MouseEventsCarryButtonShiftAndTwips) {
    panel->setProperty("BackStyle", 1);
    QSignalSpy clicks(panel, SIGNAL(Click()));
    // Right button becomes 2 and Shift becomes 1, and the point (10, 4) becomes (150, 60), 15
    // units per pixel.
    QTest::mouseClick(panel, Qt::RightButton, Qt::ShiftModifier, QPoint(10, 4));
    ASSERT_EQ(handlers.mouseDowns.size(), 1u);
    EXPECT_EQ(handlers.mouseDowns[0], (std::vector<float>{2, 1, 150, 60}));
    EXPECT_EQ(clicks.size(), 1);

    QSignalSpy doubleClicks(panel, SIGNAL(DblClick()));
    QTest::mouseDClick(panel, Qt::LeftButton);
    EXPECT_EQ(doubleClicks.size(), 1);
}

TEST(OpacityLibrary, MetadataCarriesTheIdentityAndTheToolboxPicture) {
    test::LibraryFolder libraries({"opacity.so"});
    QPluginLoader loader(libraries.path() + qs("/opacity.so"));
    const QJsonObject meta = loader.metaData().value(qs("MetaData")).toObject();
    const QJsonObject library = meta.value(qs("typeLibrary")).toObject();
    // The type library's name and the class's programmatic id match those used by the hover
    // library, so only the class id tells the two apart.
    EXPECT_EQ(library.value(qs("name")).toString(), qs("Quorlin1"));
    EXPECT_EQ(library.value(qs("id")).toString(), qs("98B2FD53-8606-11D6-ACE3-BFB3CD9E5708"));
    const QJsonObject type = meta.value(qs("classes")).toArray().at(0).toObject();
    EXPECT_EQ(type.value(qs("name")).toString(), qs("UserControl1"));
    EXPECT_EQ(type.value(qs("id")).toString(), qs("98B2FD55-8606-11D6-ACE3-BFB3CD9E5708"));
    EXPECT_EQ(type.value(qs("programmaticId")).toString(), qs("Quorlin1.UserControl1"));
    EXPECT_EQ(type.value(qs("defaultInterface")).toObject().value(qs("id")).toString(),
              qs("98B2FD54-8606-11D6-ACE3-BFB3CD9E5708"));
    EXPECT_EQ(type.value(qs("eventInterface")).toObject().value(qs("id")).toString(),
              qs("98B2FD56-8606-11D6-ACE3-BFB3CD9E5708"));
    const QJsonObject version = meta.value(qs("version")).toObject();
    EXPECT_EQ(version.value(qs("fileVersion")).toString(), qs("1.0.0.0"));
    EXPECT_EQ(version.value(qs("fileName")).toString(), qs("OPACITY.ocx"));
    EXPECT_EQ(version.value(qs("productName")).toString(), qs("Quorlin1"));
    EXPECT_TRUE(version.value(qs("selfRegistering")).toBool());

    ASSERT_NE(loader.instance(), nullptr);
    QImage picture(type.value(qs("toolboxPicture")).toString());
    EXPECT_EQ(picture.size(), QSize(16, 15));
    EXPECT_LE(picture.colorCount(), 16);
}

TEST(PanelLookup, AMissingOrBrokenLibraryGivesNoPanel) {
    PropertyStore stored;
    QWidget form;
    test::LibraryFolder onlyHover({"Quorlin1.so"});
    // With only Quorlin1.so present, the panel's class id is found nowhere and placeControl
    // returns null.
    EXPECT_EQ(placeControl(onlyHover.path(), QString::fromLatin1(kPanelClassId), stored, &form), nullptr);

    // A file named opacity.so that begins like an ELF image but cannot be loaded also yields null
    // instead of a panel.
    test::writeBytes(onlyHover / "opacity.so", "\x7f"
                                               "ELF broken");
    EXPECT_EQ(placeControl(onlyHover.path(), QString::fromLatin1(kPanelClassId), stored, &form), nullptr);
}

TEST(PanelLookup, TheMainWindowsPanelSitsAtItsPlace) {
    test::LibraryFolder libraries;
    QWidget form;
    // placePanelControl takes the whole program folder and places the panel with the main window's
    // object name, geometry and font, leaving BackStyle at 0.
    QWidget* panel = placePanelControl(ProgramFolder(libraries.path().toStdString()), &form);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->objectName(), qs("UserControl11"));
    EXPECT_EQ(panel->geometry(), QRect(76, 31, 187, 51));
    EXPECT_EQ(panel->font(), songFont(9));
    EXPECT_EQ(panel->property("BackStyle").toInt(), 0);
}

} // namespace
} // namespace qc

#include "transparent_panel_test.moc"
