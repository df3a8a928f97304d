#pragma once
// The settings writes kept while another program held the data folder, tried again on each beat
// before the reminder check.
#include "chrome/beat.h"
#include "settings/ini_file.h"

namespace qc {

class PendingSettings final : public Beat {
public:
    void beat() override { storePendingSettings(); }
};

} // namespace qc
