#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

// Another player of the social variant: the owner of a village to attack, or
// the attacker who damaged a structure. Read-only once made.
//
// The id is kept in full (64 bits): the social commands send it back to name
// the player to attack, and a shortened id could name someone else.
class CraftingOtherUserModel {
public:
    CraftingOtherUserModel(int64_t userId, std::optional<std::string> name,
                           std::optional<std::string> imagePath, int32_t avatarId)
        : _userId(userId),
          _name(std::move(name)),
          _imagePath(std::move(imagePath)),
          _avatarId(avatarId) {}

    int64_t UserId() const { return _userId; }
    const std::optional<std::string>& Name() const { return _name; }
    // A content-host image path.
    const std::optional<std::string>& ImagePath() const { return _imagePath; }

private:
    int64_t _userId;
    std::optional<std::string> _name;
    std::optional<std::string> _imagePath;
    // Kept as the server sends it; nothing reads it yet.
    [[maybe_unused]] int32_t _avatarId;
};
