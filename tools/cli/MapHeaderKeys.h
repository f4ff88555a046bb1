#pragma once

#include "Fields.h"
#include "maps/MapHeader.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace torvane::cli {

// The header fields by the names map-info prints and map-set takes:
//   player.money / computer.money                 0-900000
//   player.research / computer.research           0-9900
//   player.ufo-attack / computer.ufo-attack       0-255
//   player.ufo-production / ...                   on (UFOs can be produced) | off (barred)
//   player.air.<type>                             0-255, type: bomber, meteor-bomb, troop-ship,
//                                                 carpet-bomber, fighter
//   player.turret.<type>                          on | off, type: defence-cannon, anti-air,
//                                                 ion-cannon, ryder-storm, cluster-cannon
//   time.limit                                    on | off
//   time.minutes                                  0-255
//   time.outcome                                  0 任务完成, 1 任务失败, 2 援军到达
enum class HeaderKeyKind : std::uint8_t {
    Money, Research, UfoAttack, UfoProduction, AirForce, Turret, TimeLimit, TimeMinutes, TimeOutcome
};

struct MapHeaderKey {
    std::string name;
    HeaderKeyKind kind;
    MapSide side;
    int index;  // air or turret type

    bool isSwitch() const;
    // The largest value map-set stores (caps of the map settings editor); 1 for switches.
    std::uint32_t cap() const;
    // The value as the map settings editor reads it (switches 0/1).
    std::uint32_t read(const MapHeader& header) const;
    // Stores a value already within cap(), as the map settings editor stores it.
    void write(MapHeader& header, std::uint32_t value) const;
};

std::span<const MapHeaderKey> mapHeaderKeys();  // in a fixed order, for printing
const MapHeaderKey* findMapHeaderKey(std::string_view name);

// Every header field under its key, in that order: numbers, switches as true/false.
Fields headerFields(const MapHeader& header);

}  // namespace torvane::cli
