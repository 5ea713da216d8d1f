#pragma once

#include "engine/core/Dictionary.h"
#include "engine/scene/Node.h"
#include "game/data/Events.h"

/// One look of the confirm dialog. Positions count from the lower left corner of its board.
struct ConfirmLayout {
    /// Bits of `buttons`.
    enum Button : unsigned { Yes = 1, No = 2, Ok = 4, Cross = 8, Claim = 16, Price = 32 };

    struct Picture {
        const char* frame = "";
        engine::Vec2 position{224, 199};
    };

    ConfirmDialogType type;
    /// Without a frame, the picture before it stays.
    Picture picture = {};
    Picture secondPicture = {};
    unsigned buttons = 0;
    bool pausesBattle = false;
    /// The key of a price in diamonds. Data that has it also brings up the price button.
    const char* priceKey = nullptr;
    /// The key of what the price is for. Data that lacks either of the two shows neither.
    const char* subjectKey = nullptr;
    /// Adds what depends on the data.
    void (*addDetails)(engine::Node* board, const engine::Dictionary& data) = nullptr;

    /// A type that has no layout gets a bare one.
    static const ConfirmLayout& of(ConfirmDialogType type);

    /// Whether the data has all the keys that the layout names.
    bool isCompletedBy(const engine::Dictionary& data) const;
};
