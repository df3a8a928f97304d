// Option buttons bound to the values of an enum: a click tells the value, showing tells no one.
#include "chrome/ui/widgets.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace qc {
namespace {

enum class Place { First = 1, Second = 2, Third = 3 };

TEST(OptionGroup, AClickTellsItsValueAndShowingAValueChecksItsOptionQuietly) {
    QWidget window;
    std::array<QRadioButton*, 3> options{};
    for (int i = 0; i < 3; ++i)
        options[i] = placed<QRadioButton>(&window, QStringLiteral("Option_%1").arg(i), QStringLiteral("x"),
                                          QRect(0, 30 * i, 80, 25));
    std::vector<Place> chosen;
    // The clicks below show that `options[2]` reports `Third` and `options[0]` reports `First`, so
    // each option stands for the value counted up from `Place::First`.
    bindOptions(options, Place::First, [&chosen](Place place) { chosen.push_back(place); });
    window.show();

    options[2]->click();
    options[0]->click();
    EXPECT_EQ(chosen, (std::vector<Place>{Place::Third, Place::First}));

    // The spy watches the option about to be checked, so a count of zero shows `showOption` checks
    // it with no `toggled` signal, and `chosen` staying at two shows that the callback did not
    // run.
    QSignalSpy toggled(options[2], &QAbstractButton::toggled);
    showOption(options, Place::First, Place::Third);
    EXPECT_TRUE(options[2]->isChecked());
    EXPECT_FALSE(options[0]->isChecked()) << "the options exclude each other";
    EXPECT_EQ(toggled.count(), 0);
    EXPECT_EQ(chosen.size(), 2u);
}

} // namespace
} // namespace qc
