#include "chrome/ui/look.h"
#include "chrome/ui/notice_popup.h"
#include "support/qt_print.h"
#include "support/shown_notices.h"
#include "support/shown_text.h"
#include "support/temp_folder.h"
#include "support/widgets.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qc {
namespace {

NoticeWindow* openTip() {
    const std::vector<NoticeWindow*> shown = test::shownNotices();
    return shown.empty() ? nullptr : shown.front();
}

QString text(NoticeWindow* tip, const char* name) {
    return test::findWidget<QLabel>(*tip, name)->text();
}

// Asks `popup` for the notice, runs `check` on its popup once the event loop has shown it, closes
// it through `closer` and expects the caller to be told.
void showThenClose(NoticePopup& popup, const std::string& message, const std::string& title,
                   const std::function<void(NoticeWindow*)>& check, const char* closer = "Command1") {
    bool closed = false;
    popup.showNotice(message, title, [&closed] { closed = true; });
    QApplication::processEvents(); // its turn comes from the event loop
    NoticeWindow* tip = openTip();
    ASSERT_NE(tip, nullptr);
    check(tip);
    EXPECT_FALSE(closed);
    test::click(*tip, closer);
    EXPECT_TRUE(closed);
}

TEST(NoticePopup, AlignmentFollowsTheByteLength) {
    test::TempFolder dir;
    ProgramFolder folder(dir.path());
    struct Case {
        QString message;
        bool centred;
    } cases[] = {{QStringLiteral("提示语不能为空！"), true},
                 {QStringLiteral("本次学习完毕,请重新设定！"), false},
                 {QStringLiteral("“铃声设定”中声音设定错误。"), false},
                 {QString(23, u'a'), true},
                 {QString(24, u'a'), false}};
    NoticePopup popup(folder);
    for (const Case& c : cases)
        showThenClose(popup, c.message.toStdString(), "", [&](NoticeWindow* tip) {
            auto* label = test::findWidget<QLabel>(*tip, "TipMsg");
            EXPECT_EQ(label->text(), c.message);
            EXPECT_EQ(bool(label->alignment() & Qt::AlignHCenter), c.centred) << c.message.toStdString();
        });
}

// A message too long for the label keeps what matters where it is seen, the whole of it in the
// tooltip and the accessible name: a path loses its middle, keeping the file name; other text its end.
TEST(NoticePopup, AMessageTooLongForTheLabelIsShortenedVisibly) {
    test::TempFolder dir;
    NoticeWindow tip{ProgramFolder(dir.path())};
    auto* label = test::findWidget<QLabel>(tip, "TipMsg");
    const QString folder = QStringLiteral("/home/student/文档/学习资料/二〇二六年秋季学期/高等数学");
    struct Case {
        QString message;
        QString starts;
        QString ends;
    } cases[] = {
        {QStringLiteral("无法保存提醒文件：") + folder + QStringLiteral("/Calendar.dat"),
         QStringLiteral("无法保存提醒文件：/"), QStringLiteral("/Calendar.dat")},
        {QStringLiteral("这是一条很长的提醒，").repeated(6), QStringLiteral("这是一条很长的提醒，这是"),
         QStringLiteral("…")},
        {QStringLiteral("长").repeated(20000), QStringLiteral("长长长"), QStringLiteral("长…")},
    };
    for (const Case& c : cases) {
        tip.setNotice(c.message, QString());
        const QString shown = label->text();
        EXPECT_TRUE(shown.startsWith(c.starts) && shown.endsWith(c.ends)) << shown.toStdString();
        EXPECT_TRUE(shown.contains(u'…')) << shown.toStdString();
        const QRect needed = label->fontMetrics().boundingRect(
            QRect(0, 0, label->contentsRect().width(), 1000), Qt::TextWordWrap, shown);
        EXPECT_LE(needed.width(), label->contentsRect().width()) << shown.toStdString();
        EXPECT_LE(needed.height(), label->contentsRect().height()) << shown.toStdString();
        EXPECT_EQ(test::shownText(label->toolTip()), c.message);
        EXPECT_EQ(label->accessibleName(), c.message);
        EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    }
    tip.setNotice(QStringLiteral("本次学习完毕,请重新设定！"), QString());
    EXPECT_EQ(label->text(), QStringLiteral("本次学习完毕,请重新设定！"));
    EXPECT_EQ(label->toolTip(), QString());
    EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
}

TEST(NoticePopup, TitleRuleNulCutAndBothCloseControls) {
    test::TempFolder dir;
    ProgramFolder folder(dir.path());
    NoticePopup popup(folder);
    showThenClose(popup, std::string("上课\0junk", 11), "晴 窗 书 院", [](NoticeWindow* tip) {
        EXPECT_EQ(text(tip, "Title"), QStringLiteral("晴 窗 书 院"));
        EXPECT_EQ(text(tip, "TipMsg"), QStringLiteral("上课"));
        EXPECT_EQ(tip->size(), QSize(240, 109));
        EXPECT_TRUE(tip->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(tip->windowFlags() & Qt::FramelessWindowHint);
    });

    // Built afresh: an empty title shows the default again. The close mark closes too.
    showThenClose(
        popup, "提醒", "",
        [](NoticeWindow* tip) { EXPECT_EQ(text(tip, "Title"), QStringLiteral("事 件 提 醒")); }, "Label6");
    QApplication::processEvents();
    EXPECT_EQ(openTip(), nullptr);
}

// A compositor centres the popup over the main window on screen; out of sight, the popup is its own.
TEST(NoticePopup, ThePopupBelongsToTheMainWindowOnScreen) {
    test::TempFolder dir;
    NoticePopup popup{ProgramFolder(dir.path())};
    QWidget owner;
    popup.setOwner(&owner);
    owner.show();
    QWindow* parent = nullptr;
    const auto readParent = [&parent](NoticeWindow* tip) { parent = tip->windowHandle()->transientParent(); };
    showThenClose(popup, "上课", "", readParent);
    EXPECT_EQ(parent, owner.windowHandle());
    owner.hide();
    showThenClose(popup, "下课", "", readParent);
    EXPECT_EQ(parent, nullptr);
}

TEST(NoticePopup, MaskShapesThePopupWhenPresent) {
    test::TempFolder dir;
    QImage mask(240, 109, QImage::Format_RGB32);
    mask.fill(Qt::white);
    for (int y = 10; y < 100; ++y)
        for (int x = 10; x < 230; ++x)
            mask.setPixel(x, y, qRgb(0, 0, 0));
    std::filesystem::create_directories(dir / "skin");
    mask.save(QString::fromStdString((dir / "skin/shijianmask.bmp").string()));
    NoticeWindow shaped{ProgramFolder(dir.path())};
    EXPECT_EQ(shaped.mask().boundingRect(), QRect(10, 10, 220, 90));
    test::TempFolder empty;
    NoticeWindow plain{ProgramFolder(empty.path())};
    EXPECT_TRUE(plain.mask().isEmpty());
}

// A reminder falls due while the bell notice is open: it waits its turn, and neither caller waits.
TEST(NoticePopup, OnePopupAtATimeInTheOrderAskedEachCallerToldOnItsClose) {
    test::TempFolder dir;
    NoticePopup popup{ProgramFolder(dir.path())};
    std::vector<QString> shown;
    std::vector<QString> closed;
    popup.showNotice("第一", "晴 窗 书 院", [&] { closed.push_back(QStringLiteral("第一")); });
    popup.showNotice("第二", "", [&] { closed.push_back(QStringLiteral("第二")); });
    EXPECT_TRUE(test::shownNotices().empty()) << "shown from the event loop, after both calls have returned";
    QApplication::processEvents();
    for (int popups = 0; popups < 2; ++popups) {
        const std::vector<NoticeWindow*> tips = test::shownNotices();
        ASSERT_EQ(tips.size(), 1u);
        NoticeWindow* tip = tips.front();
        EXPECT_EQ(tip->windowModality(), Qt::ApplicationModal) << "usable above a modal window";
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), tip) << "takes the keys, so it is read out";
        shown.push_back(text(tip, "TipMsg"));
        EXPECT_EQ(closed.size(), shown.size() - 1);
        test::click(*tip, "Command1"); // the next one shows as this one closes
    }
    EXPECT_TRUE(test::shownNotices().empty());
    EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("第一"), QStringLiteral("第二")}));
    EXPECT_EQ(closed, (std::vector<QString>{QStringLiteral("第一"), QStringLiteral("第二")}));
}

// A notice closed from elsewhere: on screen it closes as its own close would; waiting, it is passed
// over and never shows. Its caller is told once either way.
TEST(NoticePopup, ANoticeClosedFromElsewhereEndsOnScreenOrBeforeItsTurn) {
    test::TempFolder dir;
    NoticePopup popup{ProgramFolder(dir.path())};
    std::vector<std::string> closed;
    const auto tell = [&closed](std::string message) {
        return [&closed, message] { closed.push_back(message); };
    };
    const auto firstClose = std::make_shared<NoticeClose>();
    const auto secondClose = std::make_shared<NoticeClose>();
    popup.showNotice("第一", "", tell("第一"), firstClose);
    popup.showNotice("第二", "", tell("第二"), secondClose);
    popup.showNotice("第三", "", tell("第三"));
    QApplication::processEvents();
    secondClose->close();
    EXPECT_EQ(closed, (std::vector<std::string>{"第二"}));
    EXPECT_EQ(text(openTip(), "TipMsg"), QStringLiteral("第一"));
    firstClose->close();
    EXPECT_EQ(closed, (std::vector<std::string>{"第二", "第一"}));
    ASSERT_EQ(test::shownNotices().size(), 1u);
    EXPECT_EQ(text(openTip(), "TipMsg"), QStringLiteral("第三"));
    firstClose->close(); // a second close of a closed notice does nothing
    secondClose->close();
    EXPECT_EQ(text(openTip(), "TipMsg"), QStringLiteral("第三"));
    test::click(*openTip(), "Command1");
    EXPECT_EQ(closed, (std::vector<std::string>{"第二", "第一", "第三"}));
}

// An answer with a deed shares the button row with "关  闭", both captions whole; pressed, it does its
// deed and closes the notice once the deed is done. An answer without a deed is the close itself.
TEST(NoticePopup, AnAnswerBesideTheCloseDoesItsDeed) {
    test::TempFolder dir;
    NoticePopup popup{ProgramFolder(dir.path())};
    for (const bool done : {false, true}) {
        std::vector<std::string> deeds;
        bool closed = false;
        popup.showNotice("交作业", "", [&closed] { closed = true; }, std::make_shared<NoticeClose>(),
                         {{"10 分钟后再提醒",
                           [&](const std::string& message) {
                               deeds.push_back(message);
                               return done;
                           }},
                          {"知道了", {}}});
        QApplication::processEvents();
        NoticeWindow* tip = openTip();
        ASSERT_NE(tip, nullptr);
        const auto buttons = test::allWidgets<QPushButton>(*tip);
        ASSERT_EQ(buttons.size(), 2);
        auto* answer = test::findWidget<QPushButton>(*tip, "Command2");
        auto* close = test::findWidget<QPushButton>(*tip, "Command1");
        EXPECT_EQ(answer->text(), QStringLiteral("10 分钟后再提醒"));
        for (QPushButton* button : {answer, close}) {
            EXPECT_TRUE(tip->rect().contains(button->geometry())) << str(button->text());
            EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()) + 8)
                << str(button->text());
        }
        EXPECT_FALSE(answer->geometry().intersects(close->geometry()));
        test::click(*tip, "Command2");
        EXPECT_EQ(deeds, std::vector<std::string>{"交作业"});
        EXPECT_EQ(closed, done);
        if (!done)
            test::click(*tip, "Command1");
        EXPECT_TRUE(closed);
        QApplication::processEvents();
    }
}

// What an end signal does: with popups on screen and waiting, quitting still ends the run, since no
// notice holds the stack in an event loop of its own.
TEST(NoticePopup, QuittingEndsTheRunWhileANoticeIsOpen) {
    test::TempFolder dir;
    NoticePopup popup{ProgramFolder(dir.path())};
    int levelBefore = -1;
    int levelAfter = -1;
    bool openAtQuit = false;
    QTimer quitter; // started after the popup's turn, so it runs once the popup is on screen
    quitter.setSingleShot(true);
    QObject::connect(&quitter, &QTimer::timeout, [&] {
        popup.showNotice("第三", "", {});
        openAtQuit = openTip() != nullptr;
        QCoreApplication::quit();
    });
    QTimer::singleShot(0, [&] {
        levelBefore = QThread::currentThread()->loopLevel();
        popup.showNotice("第一", "", {});
        popup.showNotice("第二", "", {});
        levelAfter = QThread::currentThread()->loopLevel();
        quitter.start(0);
    });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(levelAfter, levelBefore);
    EXPECT_TRUE(openAtQuit);
}

} // namespace
} // namespace qc

namespace qc {
namespace {

void sendMouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButtons buttons) {
    QPointF global = target->mapToGlobal(QPointF(local));
    QMouseEvent event(type, QPointF(local), global, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

QPoint dragBy(QWidget* window, QWidget* handle, QPoint by) {
    QPoint before = window->pos();
    sendMouse(handle, QEvent::MouseButtonPress, QPoint(3, 3), Qt::LeftButton);
    sendMouse(handle, QEvent::MouseMove, QPoint(3, 3) + by, Qt::LeftButton);
    sendMouse(handle, QEvent::MouseButtonRelease, QPoint(3, 3) + by, Qt::NoButton);
    return window->pos() - before;
}

TEST(NoticePopup, APostedNoticeReturnsAtOnceAndShowsFromTheEventLoop) {
    test::TempFolder dir;
    NoticePopup notices{ProgramFolder(dir.path())};
    PostedNoticePopup popup{notices};
    popup.showNotice("下课了", "晴 窗 书 院");
    EXPECT_EQ(openTip(), nullptr);
    bool shown = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (NoticeWindow* tip = openTip()) {
            shown = text(tip, "TipMsg") == QStringLiteral("下课了");
            test::click(*tip, "Command1");
        }
    });
    closer.start(0);
    QApplication::processEvents();
    EXPECT_TRUE(shown);
}

TEST(NoticePopup, PostedNoticesShowInTurnWhileOtherTimersGoOn) {
    test::TempFolder dir;
    NoticePopup notices{ProgramFolder(dir.path())};
    PostedNoticePopup popup{notices};
    int ticks = 0; // a stand-in for the day's engine tick
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(1);
    std::vector<QString> shown;
    int openedAt = -1;
    QTimer user; // closes each popup once the ticker has run three times under it
    QObject::connect(&user, &QTimer::timeout, [&] {
        NoticeWindow* tip = openTip();
        if (!tip)
            return;
        if (openedAt < 0)
            openedAt = ticks;
        if (ticks - openedAt < 3)
            return;
        shown.push_back(text(tip, "TipMsg"));
        openedAt = -1;
        test::click(*tip, "Command1");
    });
    user.start(0);
    popup.showNotice("上课啦", "晴 窗 书 院");
    popup.showNotice("下课啦", "晴 窗 书 院");
    while (shown.size() < 2)
        QApplication::processEvents();
    EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("上课啦"), QStringLiteral("下课啦")}));
}

TEST(NoticePopup, TheBackgroundDragsAndTheLabelsDoNot) {
    test::TempFolder dir;
    NoticeWindow tip{ProgramFolder(dir.path())};
    tip.show();
    EXPECT_EQ(dragBy(&tip, &tip, QPoint(10, 7)), QPoint(10, 7));
    for (const char* label : {"Title", "TipMsg"})
        EXPECT_EQ(dragBy(&tip, test::findWidget(tip, label), QPoint(10, 7)), QPoint()) << label;
}

} // namespace
} // namespace qc
