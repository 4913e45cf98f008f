// The kinds of in-game alert: no buttons and closing itself, one OK button, or Yes and No.
#pragma once

enum class ALERT_TYPE {
    INFO = 0,
    INFO_WITH_OK = 1,
    CONFIRM = 2,
};
