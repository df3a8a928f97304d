/*
 * Checks the fixed help content: the six entry names in list order, each quoted topic byte for
 * byte, the separate creation text, and that a HelpPage opens on that creation text until a topic
 * is chosen. The related-products topic is checked only for its heading and two words rather than
 * in full. Every text keeps CRLF pairs only and never ends on a line break.
 */
#include "help/help_page.h"
#include "help/help_topics.h"

#include <gtest/gtest.h>

#include <string>

namespace qc {
namespace {

// Every text whole, as the topics are quoted, with their separators spelled out line by line.
const std::string kTopic0 =
    "晴窗书院 \r\n"
    "\r\n"
    "功能：通过它，您现在可以在离开学校从事工作或学习时，也能用在学校上课的方式进行工作或学习。"
    "\r\n"
    "\r\n"
    "  1、简单应用：运行晴窗书院只须点击主窗口的开始按钮，上课就开始了\r\n"
    "\r\n"
    "  2、高级应用：先在主窗口“课程选择”面板中选择要学的课时，接着在“课程      时间设定”面板"
    "中选择选择好上课时间及下课时间，再点“开始”钮就可以      了。";
// Differs from kTopic0 only in its first paragraph, which has two leading spaces and a single CRLF
// after it instead of a blank line; the window test tells the opening text from topic 0 by this.
const std::string kCreation =
    "晴窗书院 \r\n"
    "\r\n"
    "  功能：通过它，您现在可以在离开学校从事工作或学习时，也能用在学校上课的方式进行工作或学习"
    "。\r\n"
    "  1、简单应用：运行晴窗书院只须点击主窗口的开始按钮，上课就开始了\r\n"
    "\r\n"
    "  2、高级应用：先在主窗口“课程选择”面板中选择要学的课时，接着在“课程      时间设定”面板"
    "中选择选择好上课时间及下课时间，再点“开始”钮就可以      了。";
const std::string kTopic1 =
    "语音报时\r\n"
    "\r\n"
    "功能：如果您要电脑报出当前的时间，请在主窗口点击语音报时按钮，再选择以下两种方法之一即可。"
    "\r\n"
    "\r\n"
    "    1、简单应用：在“报时方式”面板中选择“整点报时”，再点“确定”钮，设定成功。\r\n"
    "    2、高级应用：先在“报时方式”面板中选择“定点报时”，再在右边“选择报时”面板中选取出要"
    "报时的点数。\r\n"
    "\r\n"
    "附加功能：您如果想用文字报时，可在“提醒方式”面板中选择文字提示方式。\r\n"
    "\r\n"
    "注：默认语音报时的运行环境是在启动本软件时运行，如要更改成可在启动Windows时自动开启语音功能"
    "，可在“运行环境”面板中选择“Windows”启动时自动运行。";
const std::string kTopic2 =
    "学习设定\r\n"
    "\r\n"
    "功能：如果您选择了主窗口的“开始”按钮，开始上课，但未正常退出或重起了电脑想接着上回的课程"
    "运行，可使用以下两种方式进行：\r\n"
    "\r\n"
    "    简单应用：先在主窗口中选择“学习设定”弹出“学习设定”窗口，选取窗口上方的“继续学习”"
    "，在点窗口中间突出的“继续学习”按钮，继续上回未完的课程。\r\n"
    "\r\n"
    "    高级应用：先在主窗口中选择“学习设定”弹出“学习设定”窗口，选取窗口上方的“载入学习”"
    "，在载入日期中选择您要载入的日期，及时间。点“确定”。";
const std::string kTopic3 =
    "学习计划\r\n"
    "\r\n"
    "功能：一位优秀自考生制定的学习计划，每科成绩在90以上，现以取得毕业证书。现做成电子计划供您"
    "使用，希望能对您的学习有所帮助，使用方法如下：\r\n"
    " \r\n"
    "    1、创建计划：先点击主窗口面板的“学习计划”按钮，会弹出一个窗口，选择左边的创建计划，在"
    "弹出的创建计划窗口里选择开始计划的起始日期及结束日期，以及选择星期几休息（可不选），然后选"
    "择复习的科目数，点“下一步”按钮，列出了科目名称，科目的章数，以及要复习的遍数。依次填写完"
    "毕，点“好啦”按钮。创建完成。（注：创建计划时如果某项科目名称没填，则此项填写的“章数”和"
    "“遍数”将视为无效，即不记录到学习计划中）\r\n"
    " \r\n"
    "    2、浏览计划：先点击主窗口面板的“学习计划”按钮，会弹出一个窗口，选择右边的浏览计划，将"
    "弹出一个黑板式的窗口，窗口左上角显示当前计划的年份，如果想显示下一月的计划，可点击窗口右上"
    "角的“下月”（前提是您的计划在本月无法显示完）。窗口中央以日历的方式显示计划信息。窗口偏右"
    "下方列出了计划的总天数，休息天数，剩余天数，以及各科需要复习的天数，章数，遍数。如果各科信"
    "息无法显示完全，请点击旁边的垂直滚动条向下箭头继续浏览。选择窗口右下角的“结束”退出本窗口"
    "。（技巧：如果计划中剩余天数不为零，可点击本窗口底部的水平滚动条，将计划向前推移）";
const std::string kTopic4 =
    "铃声设定\r\n"
    "\r\n"
    "功能：帮助您设定上下课时提示的声音和文字信息。\r\n"
    "\r\n"
    "    简单应用：先在主窗口中选择“铃声设定”弹出“铃声设定”对话框，然后选取窗口上方的“简单"
    "方式”，接着您可窗口左边的“提示方式”选择上下课及结束课程时提示的信息方式，在点击窗口右边"
    "方框弹出“打开窗口”选取上下课时要提示的声音，也可在方框中直接输入声音文件的路径。\r\n"
    "\r\n"
    "    高级应用：先在主窗口中选择“铃声设定”弹出“铃声设定”对话框，然后选取窗口上方的“详细"
    "方式”与“简单方式”不同的是，您可为每节课程设定不同的上下课及结束的提醒信息。（注：具体使"
    "用可参照上面的“简单应用”）";

// Entry names are looked up by the HelpTopic's integer value, so the enum's order must match the
// order of the names.
TEST(HelpTopics, ListEntriesInOrder) {
    const char* const expected[] = {"晴窗书院", "语音报时", "学习设定", "学习计划", "铃声设定", "相关产品"};
    for (int i = 0; i < kHelpTopicCount; ++i)
        EXPECT_EQ(helpEntry(static_cast<HelpTopic>(i)), expected[i]) << i;
}

// RelatedProducts is left out here because it is checked separately below.
TEST(HelpTopics, QuotedTopicsWhole) {
    const std::pair<HelpTopic, const std::string*> cases[] = {
        {HelpTopic::Program, &kTopic0},       {HelpTopic::TimeAnnouncement, &kTopic1},
        {HelpTopic::StudySettings, &kTopic2}, {HelpTopic::StudyPlan, &kTopic3},
        {HelpTopic::BellSettings, &kTopic4},
    };
    for (const auto& [topic, expected] : cases)
        EXPECT_EQ(helpText(topic), *expected) << static_cast<int>(topic);
    EXPECT_EQ(helpCreationText(), kCreation);
}

TEST(HelpTopics, RelatedProductsNameBothCompanions) {
    const std::string text = helpText(HelpTopic::RelatedProducts);
    // rfind with a start of 0 only compares at position 0, so this is a starts-with test for the
    // heading followed by a blank line.
    EXPECT_EQ(text.rfind("相关产品\r\n\r\n", 0), 0u);
    EXPECT_NE(text.find("Tocka"), std::string::npos);
    EXPECT_NE(text.find("dll"), std::string::npos);
}

TEST(HelpTopics, NoTextEndsWithALineBreakOrHasABareOne) {
    // One slot more than the topics, so the creation text sits at index kHelpTopicCount and gets
    // the same checks.
    std::string texts[kHelpTopicCount + 1];
    for (int i = 0; i < kHelpTopicCount; ++i)
        texts[i] = helpText(static_cast<HelpTopic>(i));
    texts[kHelpTopicCount] = helpCreationText();
    for (const std::string& text : texts) {
        ASSERT_FALSE(text.empty());
        EXPECT_NE(text.back(), '\n');
        EXPECT_NE(text.back(), '\r');
        // Visits every LF and requires a CR right before it; a failure prints the text's first 20
        // bytes as its label.
        for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
            EXPECT_EQ(text[at - 1], '\r') << text.substr(0, 20);
    }
}

// The page starts on the Program topic but shows the creation text, not kTopic0.
TEST(HelpPage, StartsOnTheFirstTopicWithTheCreationText) {
    HelpPage page;
    EXPECT_EQ(page.topic(), HelpTopic::Program);
    EXPECT_EQ(page.text(), kCreation);
}

TEST(HelpPage, ChoosingReplacesTheTextAndTheFirstTopicAgainShowsItsOwn) {
    HelpPage page;
    page.choose(HelpTopic::StudyPlan);
    EXPECT_EQ(page.topic(), HelpTopic::StudyPlan);
    EXPECT_EQ(page.text(), kTopic3);
    // Choosing Program again gives kTopic0: the creation text appears only at the page's start.
    page.choose(HelpTopic::Program);
    EXPECT_EQ(page.text(), kTopic0);
}

} // namespace
} // namespace qc
