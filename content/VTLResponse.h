// The answer of a bundle address lookup: an error code (0 for success) with its message, and the
// codes and messages that the lookups answer.
#pragma once

#include <string>

class VTLResponse {
  public:
    static constexpr int NO_INTERNET_CODE = 1;
    static inline const std::string NO_INTERNET_MSG = "NO INTERNET";
    static constexpr int FAIL_GETTING_URL_CODE = 2;
    static inline const std::string FAIL_GETTING_URL_MSG = "Fail getting url";
    static constexpr int OLD_URL_NOT_EXIST_CODE = 3;
    static inline const std::string OLD_URL_NOT_EXIST_MSG = "No old url is stored in the preferences";
    static constexpr int OLD_CACHE_NOT_EXIST_CODE = 4;
    static inline const std::string OLD_CACHE_NOT_EXIST_MSG = "Old cache not existed";

    int errorCode = 0;
    std::string message;
};
