/*
 * Keeps a map entry while a player has a push in flight, and the entry's optional value holds the
 * one waiting copy. Push makes the entry; Finished sends the waiting copy or erases the entry.
 */
#include "online/ProgressPushLine.h"

void ProgressPushLine::Push(const Player& player, std::shared_ptr<VTLData> copy) {
    auto line = lines_.find(player.id);
    if (line != lines_.end()) {
        // With A in flight, B and then C leave only C waiting; B is never sent.
        line->second = Pending{player, std::move(copy)};
        return;
    }
    // The entry goes in before the send, so a push that reports at once still finds it in
    // Finished.
    lines_.emplace(player.id, std::nullopt);
    SendNow(player, std::move(copy));
}

void ProgressPushLine::SendNow(const Player& player, std::shared_ptr<VTLData> copy) {
    // The line outlives the data model's hook that owns it until every push has reported.
    send_(player, std::move(copy), [self = shared_from_this(), id = player.id](bool) { self->Finished(id); });
}

void ProgressPushLine::Finished(const std::string& playerId) {
    auto line = lines_.find(playerId);
    if (line == lines_.end()) return;
    if (!line->second) {
        lines_.erase(line);
        return;
    }
    Pending next = std::move(*line->second);
    // The slot is emptied but the entry stays, because the next push is now the one in flight.
    line->second.reset();
    SendNow(next.player, std::move(next.copy));
}
