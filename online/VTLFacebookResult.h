// What a log-in step reports: whether it worked and, for a friends request, the friends found.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/VTLFacebookUser.h"

struct VTLFacebookResult {
    explicit VTLFacebookResult(bool isSuccessful) : IsSuccessful(isSuccessful) {}
    VTLFacebookResult(bool isSuccessful, std::shared_ptr<std::vector<VTLFacebookUser>> userFriens)
        : IsSuccessful(isSuccessful), UserFriens(std::move(userFriens)) {}

    bool IsSuccessful = false;
    std::shared_ptr<std::vector<VTLFacebookUser>> UserFriens;
};

using VTLFacebookDelegate = std::function<void(VTLFacebookResult)>;
