/*
 * Builds each help topic's text from fixed paragraphs. join concatenates Paragraph pairs, each
 * separator placed before its text, so no text ends in a line break. helpText picks the paragraphs
 * and separators for each topic, and helpCreationText builds the variant shown when the window
 * opens. helpEntry indexes the list entries by the enum's value, so kEntries must stay in the
 * enum's order.
 */
#include "help/help_topics.h"

#include <array>
#include <initializer_list>

namespace qc {

namespace {

// The three ways paragraphs are separated.
constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kBlankLine = "\r\n\r\n";
constexpr std::string_view kBlankHolder = "\r\n \r\n"; // a line that holds one blank

// One entry per HelpTopic in enum order; helpText uses entries 1 to 5 as their topics' headings,
// while the first topic is headed by kProgramTitle instead.
constexpr std::array<std::string_view, kHelpTopicCount> kEntries = {
    "晴窗书院", "语音报时", "学习设定", "学习计划", "铃声设定", "相关产品",
};

// Heading of the first topic, which ends in a blank, unlike its list entry.
constexpr std::string_view kProgramTitle = "晴窗书院 ";
constexpr std::string_view kProgramPurpose =
    "功能：通过它，您现在可以在离开学校从事工作或学习时，也能用在学校上课的方式进行工作或学习。";
constexpr std::string_view kProgramSimpleUse =
    "  1、简单应用：运行晴窗书院只须点击主窗口的开始按钮，上课就开始了";
constexpr std::string_view kProgramAdvancedUse =
    "  2、高级应用：先在主窗口“课程选择”面板中选择要学的课时，接着在“课程      时间设定”面板中选择"
    "选择好上课时间及下课时间，再点“开始”钮就可以      了。";
constexpr std::string_view kAnnouncementPurpose =
    "功能：如果您要电脑报出当前的时间，请在主窗口点击语音报时按钮，再选择以下两种方法之一即可。";
constexpr std::string_view kAnnouncementSimpleUse =
    "    1、简单应用：在“报时方式”面板中选择“整点报时”，再点“确定”钮，设定成功。";
constexpr std::string_view kAnnouncementAdvancedUse =
    "    2、高级应用：先在“报时方式”面板中选择“定点报时”，再在右边“选择报时”面板中选取出要报时的"
    "点数。";
constexpr std::string_view kAnnouncementTextNotice =
    "附加功能：您如果想用文字报时，可在“提醒方式”面板中选择文字提示方式。";
constexpr std::string_view kAnnouncementNote =
    "注：默认语音报时的运行环境是在启动本软件时运行，如要更改成可在启动Windows时自动开启语音功能，可在"
    "“运行环境”面板中选择“Windows”启动时自动运行。";
constexpr std::string_view kSettingsPurpose =
    "功能：如果您选择了主窗口的“开始”按钮，开始上课，但未正常退出或重起了电脑想接着上回的课程运行，"
    "可使用以下两种方式进行：";
constexpr std::string_view kSettingsSimpleUse =
    "    简单应用：先在主窗口中选择“学习设定”弹出“学习设定”窗口，选取窗口上方的“继续学习”，在点"
    "窗口中间突出的“继续学习”按钮，继续上回未完的课程。";
constexpr std::string_view kSettingsAdvancedUse =
    "    高级应用：先在主窗口中选择“学习设定”弹出“学习设定”窗口，选取窗口上方的“载入学习”，在载"
    "入日期中选择您要载入的日期，及时间。点“确定”。";
constexpr std::string_view kPlanPurpose =
    "功能：一位优秀自考生制定的学习计划，每科成绩在90以上，现以取得毕业证书。现做成电子计划供您使用，"
    "希望能对您的学习有所帮助，使用方法如下：";
constexpr std::string_view kPlanCreate =
    "    1、创建计划：先点击主窗口面板的“学习计划”按钮，会弹出一个窗口，选择左边的创建计划，在弹出的"
    "创建计划窗口里选择开始计划的起始日期及结束日期，以及选择星期几休息（可不选），然后选择复习的科目"
    "数，点“下一步”按钮，列出了科目名称，科目的章数，以及要复习的遍数。依次填写完毕，点“好啦”按钮"
    "。创建完成。（注：创建计划时如果某项科目名称没填，则此项填写的“章数”和“遍数”将视为无效，即不"
    "记录到学习计划中）";
constexpr std::string_view kPlanBrowse =
    "    2、浏览计划：先点击主窗口面板的“学习计划”按钮，会弹出一个窗口，选择右边的浏览计划，将弹出一"
    "个黑板式的窗口，窗口左上角显示当前计划的年份，如果想显示下一月的计划，可点击窗口右上角的“下月”"
    "（前提是您的计划在本月无法显示完）。窗口中央以日历的方式显示计划信息。窗口偏右下方列出了计划的总"
    "天数，休息天数，剩余天数，以及各科需要复习的天数，章数，遍数。如果各科信息无法显示完全，请点击旁"
    "边的垂直滚动条向下箭头继续浏览。选择窗口右下角的“结束”退出本窗口。（技巧：如果计划中剩余天数不"
    "为零，可点击本窗口底部的水平滚动条，将计划向前推移）";
constexpr std::string_view kBellsPurpose = "功能：帮助您设定上下课时提示的声音和文字信息。";
constexpr std::string_view kBellsSimpleUse =
    "    简单应用：先在主窗口中选择“铃声设定”弹出“铃声设定”对话框，然后选取窗口上方的“简单方式”"
    "，接着您可窗口左边的“提示方式”选择上下课及结束课程时提示的信息方式，在点击窗口右边方框弹出“打"
    "开窗口”选取上下课时要提示的声音，也可在方框中直接输入声音文件的路径。";
constexpr std::string_view kBellsAdvancedUse =
    "    高级应用：先在主窗口中选择“铃声设定”弹出“铃声设定”对话框，然后选取窗口上方的“详细方式”"
    "与“简单方式”不同的是，您可为每节课程设定不同的上下课及结束的提醒信息。（注：具体使用可参照上面"
    "的“简单应用”）";
constexpr std::string_view kProductsIntro =
    "晴窗书院的程序文件夹里还有两个小助手，它们和晴窗书院共用设置文件 ok.ini，"
    "晴窗书院不打开时也能工作：";
constexpr std::string_view kProductsTocka =
    "    Tocka：报时小助手。在“语音报时”窗口的“运行环境”面板中选择登录时自动运行，它便在您登录桌面后"
    "按您设定的方式整点或定点报时。";
constexpr std::string_view kProductsDll =
    "    dll：计时小助手。在“计时功能”窗口中选择“开始计时”，它便在后台记下电脑的使用时间，主窗口的"
    "计时栏显示累计的时间，“查看电脑用时”可以浏览或清除它的记录。";

// A paragraph and the separator that comes before it (none before the first).
struct Paragraph {
    // Left empty for the first paragraph, or to run a paragraph straight on from the previous one,
    // as helpCreationText does.
    std::string_view before;
    std::string_view text;
};

// Concatenates in list order; an empty list gives an empty string.
std::string join(std::initializer_list<Paragraph> paragraphs) {
    std::string text;
    for (const Paragraph& p : paragraphs) {
        text += p.before;
        text += p.text;
    }
    return text;
}

} // namespace

std::string_view helpEntry(HelpTopic topic) {
    // at() throws std::out_of_range for a value outside the six topics, for example one cast from
    // a bad index.
    return kEntries.at(static_cast<std::size_t>(topic));
}

std::string helpText(HelpTopic topic) {
    switch (topic) {
    case HelpTopic::Program:
        // The only topic headed by kProgramTitle rather than by its list entry.
        return join({{{}, kProgramTitle},
                     {kBlankLine, kProgramPurpose},
                     {kBlankLine, kProgramSimpleUse},
                     {kBlankLine, kProgramAdvancedUse}});
    // The advanced use follows the simple use after a single line break, with no blank line
    // between them.
    case HelpTopic::TimeAnnouncement:
        return join({{{}, helpEntry(topic)},
                     {kBlankLine, kAnnouncementPurpose},
                     {kBlankLine, kAnnouncementSimpleUse},
                     {kLineBreak, kAnnouncementAdvancedUse},
                     {kBlankLine, kAnnouncementTextNotice},
                     {kBlankLine, kAnnouncementNote}});
    case HelpTopic::StudySettings:
        return join({{{}, helpEntry(topic)},
                     {kBlankLine, kSettingsPurpose},
                     {kBlankLine, kSettingsSimpleUse},
                     {kBlankLine, kSettingsAdvancedUse}});
    case HelpTopic::StudyPlan:
        // Both use paragraphs come after kBlankHolder, a line that holds one space, instead of an
        // empty line.
        return join({{{}, helpEntry(topic)},
                     {kBlankLine, kPlanPurpose},
                     {kBlankHolder, kPlanCreate},
                     {kBlankHolder, kPlanBrowse}});
    case HelpTopic::BellSettings:
        return join({{{}, helpEntry(topic)},
                     {kBlankLine, kBellsPurpose},
                     {kBlankLine, kBellsSimpleUse},
                     {kBlankLine, kBellsAdvancedUse}});
    case HelpTopic::RelatedProducts:
        return join({{{}, helpEntry(topic)},
                     {kBlankLine, kProductsIntro},
                     {kBlankLine, kProductsTocka},
                     {kBlankLine, kProductsDll}});
    }
    // Reached only for a value outside the enumerators, which gets an empty text.
    return {};
}

std::string helpCreationText() {
    // Differs from helpText(Program) in two ways: the blank line is followed by two spaces, so the
    // purpose is indented, and the simple use follows it after one line break instead of a blank
    // line.
    return join({{{}, kProgramTitle},
                 {kBlankLine, "  "},
                 {{}, kProgramPurpose},
                 {kLineBreak, kProgramSimpleUse},
                 {kBlankLine, kProgramAdvancedUse}});
}

} // namespace qc
