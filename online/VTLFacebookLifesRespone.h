// A life request between friends, as the social network would carry it; no operation uses it.
#pragma once

#include <chrono>
#include <string>

enum class LifeRequestType { ASK_GIFT = 0, SEND_GIFT = 1 };

struct VTLFacebookLifesRespone {
    std::string user_id;
    std::string request_id;
    LifeRequestType life_request_type = LifeRequestType::ASK_GIFT;
    std::string user_name;
    std::string message;
    std::chrono::system_clock::time_point dateCreated;
};
