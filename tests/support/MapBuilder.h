#pragma once

#include "maps/BuildingRecord.h"
#include "maps/MapEndMarker.h"
#include "maps/MapHeader.h"
#include "maps/UnitRecord.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace torvane::test {

// Crafts map files byte by byte: a 376-byte header (byte i = i % 251 unless set, so any
// header byte that a tool moves or loses shows), then records, stray bytes and the end marker.
class MapBuilder {
public:
    MapBuilder() {
        for (std::size_t i = 0; i < MapHeader::Size; ++i) bytes_.push_back(static_cast<std::uint8_t>(i % 251));
    }

    MapBuilder& headerByte(std::size_t offset, std::uint8_t value) {
        bytes_.at(offset) = value;
        return *this;
    }

    // A building with the code and owner; its other bytes are a pattern that follows the
    // position (never a tag), so records can be told apart after a rebuild.
    MapBuilder& building(std::uint8_t code, std::uint8_t owner, std::uint8_t marker = 0) {
        std::vector<std::uint8_t> r(BuildingRecord::Size);
        for (std::size_t i = 1; i < r.size(); ++i) r[i] = static_cast<std::uint8_t>(1 + (i + marker) % 90);
        r[0] = BuildingRecord::Tag;
        r[BuildingRecord::CodeOffset] = code;
        r[BuildingRecord::OwnerOffset] = owner;
        return raw(r);
    }

    MapBuilder& unit(std::uint8_t code, std::uint8_t owner, std::uint8_t marker = 0) {
        std::vector<std::uint8_t> r(UnitRecord::Size);
        for (std::size_t i = 1; i < r.size(); ++i) r[i] = static_cast<std::uint8_t>(1 + (i + marker) % 90);
        r[0] = UnitRecord::Tag;
        r[UnitRecord::CodeOffset] = code;
        r[UnitRecord::OwnerOffset] = owner;
        return raw(r);
    }

    // A building as the editor adds one (MapRecordEditor's defaults), with the owner, the tile
    // and the codes of the first unit slots.
    MapBuilder& placedBuilding(std::uint8_t code, std::uint8_t owner, std::uint8_t x, std::uint8_t y,
                               std::initializer_list<std::uint8_t> slotCodes = {}) {
        BuildingRecord r = BuildingRecord::makeNew(code);
        r.setOwner(owner);
        r.setByte(BuildingRecord::XOffset, x);
        r.setByte(BuildingRecord::YOffset, y);
        int slot = 0;
        for (const std::uint8_t s : slotCodes) r.setByte(BuildingRecord::unitSlotOffset(slot++), s);
        const auto bytes = r.fileBytes();
        return raw(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    }

    // A unit as the editor adds one, with the owner and its pixel position (x, y).
    MapBuilder& placedUnit(std::uint8_t code, std::uint8_t owner, std::uint16_t pixelX, std::uint16_t pixelY) {
        UnitRecord r = UnitRecord::makeNew(code);
        r.setOwner(owner);
        r.setByte(UnitRecord::XPixelOffset, static_cast<std::uint8_t>(pixelX & 0xFF));
        r.setByte(UnitRecord::XPixelOffset + 1, static_cast<std::uint8_t>(pixelX >> 8));
        r.setByte(UnitRecord::YPixelOffset, static_cast<std::uint8_t>(pixelY & 0xFF));
        r.setByte(UnitRecord::YPixelOffset + 1, static_cast<std::uint8_t>(pixelY >> 8));
        const auto bytes = r.fileBytes();
        return raw(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    }

    // Money, research and the time limit of both sides as a map the game ships with has them
    // (the header pattern puts them above the map settings editor's caps).
    MapBuilder& plainSettings() {
        for (std::size_t offset : {8u, 9u, 10u, 11u, 12u, 13u, 14u, 15u, 148u, 149u, 150u, 152u, 153u, 154u, 260u, 264u, 268u})
            bytes_.at(offset) = 0;
        return *this;
    }

    MapBuilder& raw(const std::vector<std::uint8_t>& more) {
        bytes_.insert(bytes_.end(), more.begin(), more.end());
        return *this;
    }
    MapBuilder& raw(std::initializer_list<std::uint8_t> more) { return raw(std::vector<std::uint8_t>(more)); }

    MapBuilder& endMarker() {
        bytes_.insert(bytes_.end(), MapEndMarker::Bytes.begin(), MapEndMarker::Bytes.end());
        return *this;
    }

    // Pads with stray zero bytes up to `length` (for the size limits).
    MapBuilder& padTo(std::size_t length) {
        if (bytes_.size() < length) bytes_.resize(length, 0);
        return *this;
    }

    std::size_t size() const { return bytes_.size(); }
    std::vector<std::uint8_t> bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace torvane::test
