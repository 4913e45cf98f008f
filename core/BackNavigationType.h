// How the back key closes a navigation stack item: at once, or after a Yes/No question.
#pragma once

enum class BackNavigationType {
    AUTO_CONFIRM = 0,
    DIALOG_CONFIRM = 1,
};
