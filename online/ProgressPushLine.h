// The pushes of the progress to the game server, one in flight per player. Every save while signed
// in hands over a copy; a copy that comes while the player's last push is still on its way waits
// as the pending one, replaced by any newer copy, and goes out once that push has reported. Two
// pushes on two connections could land in either order, and the server keeps whichever lands last.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/VTLData.h"

class ProgressPushLine : public std::enable_shared_from_this<ProgressPushLine> {
  public:
    struct Player {
        std::string id;
        std::string name;
        std::string email;
    };
    // Sends one copy and calls `done` once with its outcome.
    using Send = std::function<void(const Player& player, std::shared_ptr<VTLData> copy,
                                    std::function<void(bool)> done)>;

    explicit ProgressPushLine(Send send) : send_(std::move(send)) {}

    void Push(const Player& player, std::shared_ptr<VTLData> copy);

  private:
    struct Pending {
        Player player;
        std::shared_ptr<VTLData> copy;
    };

    void SendNow(const Player& player, std::shared_ptr<VTLData> copy);
    void Finished(const std::string& playerId);

    Send send_;
    // Players with a push on its way, each with the copy that waits for it to end, if any.
    std::map<std::string, std::optional<Pending>> lines_;
};
