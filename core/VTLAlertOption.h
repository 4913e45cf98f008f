// The look of an in-game alert: text sizes and the three button texts, in the current language
// when the option is made.
#pragma once

#include <string>

class VTLAlertOption {
  public:
    VTLAlertOption();

    int messageTextSize = 50;
    int buttonTextSize = 50;
    std::string buttonOkText;
    std::string buttonYesText;
    std::string buttonNoText;
};
