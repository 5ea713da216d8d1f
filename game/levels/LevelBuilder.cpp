/*
 * Fills a level record from a JSON description. buildLevel fetches the text and buildLevelFromText
 * parses it, reads the header and then, if there is any, the content. The helpers report bad data
 * by throwing Json exceptions, which end in one log line and a result of false. Values are set as
 * they are read, so after a failure the level may be partly filled.
 */
#include "game/levels/LevelBuilder.h"

#include "engine/core/Log.h"
#include "game/levels/LevelFiles.h"
#include "libQel/common/CString.h"
#include "libQel/common/Screen.h"
#include "libQel/json/CJson.h"

namespace {

using engine::Vec2;

/// A stage's background is the prop picture with this multiple of the stage's number.
constexpr int kPicturesPerStage = 10000;
constexpr int kQuarterZOrder = 10;
/// From the centre of the screen. The quarters overlap by these steps, so that no seam shows.
constexpr Vec2 kQuarterSteps[] = {{1, -1}, {-1, -1}, {1, 1}, {-1, 1}};

/// A path runs on past the dragon and off the screen.
constexpr Vec2 kPastTheDragon{0.0f, -200.0f};
// Unlike kPastTheDragon, which is added to a point already scaled, this one goes through
// scaleToScreen itself.
constexpr Vec2 kThirdEndDesignPosition{480.0f, -85.0f};

// Whatever is malformed throws a Json::Exception, which buildLevelFromText reports.

const Json::Value& member(const Json::Value& object, const std::string& key) {
    // On a const object a missing key reads as null, which would pass on as 0, false or an empty
    // string. An explicit null is treated as missing too.
    if (object[key].isNull())
        throw Json::LogicError('"' + key + "\" is missing");
    return object[key];
}

const Json::Value& list(const Json::Value& object, const std::string& key) {
    if (!member(object, key).isArray())
        throw Json::LogicError('"' + key + "\" is not a list");
    return object[key];
}

Vec2 toPoint(const Json::Value& pair) {
    if (!pair.isArray() || pair.size() != 2)
        throw Json::LogicError("a point is not a pair of numbers");
    return {pair[0].asFloat(), pair[1].asFloat()};
}

Vec2 placeOf(const Json::Value& row) {
    return offsetToScreen(toPoint(member(row, "at")));
}

PathGroup toPathGroup(const std::string& name) {
    static const std::map<std::string, PathGroup> kGroups{{"none", PathGroup::None},
                                                          {"ground", PathGroup::Ground},
                                                          {"sky", PathGroup::Sky},
                                                          {"randomSky", PathGroup::RandomSky}};
    // Checking first matters: at() would throw std::out_of_range, which the handler for
    // Json::Exception does not catch.
    if (!kGroups.contains(name))
        throw Json::LogicError("there is no path group \"" + name + '"');
    return kGroups.at(name);
}

void readHeader(CDataLevel& level, const Json::Value& file) {
    level.setStage(member(file, "stage").asInt());
    level.setLevel(member(file, "level").asInt());
    level.setNextStage(list(file, "next")[0].asInt());
    level.setNextLevel(list(file, "next")[1].asInt());
    level.setLogoFileName(
        qel::CString::getFileName("item", ".png", "_", member(file, "logo").asInt()));
    level.setLogoPosition(toPoint(member(file, "logoPosition")));
    level.setCupPosition(toPoint(member(file, "cupPosition")));
    level.setUnlockStar(member(file, "unlockStar").asInt());
    level.setUnlockCup(member(file, "unlockCup").asInt());
    level.setIsBossLevel(member(file, "boss").asBool());
}

CDataItem* readItem(const Json::Value& row) {
    return CDataItem::create(0.0f, member(row, "type").asInt(), member(row, "hp").asFloat(), 0.0f,
                             member(row, "gold").asInt(), 0, nullptr, placeOf(row));
}

CDataProps* readProp(const Json::Value& row, int zOrder) {
    return CDataProps::create(member(row, "type").asInt(), placeOf(row),
                              member(row, "rotation").asFloat(), false, false, zOrder);
}

/// One picture, mirrored about both centre lines, fills the screen.
void addBackground(CDataLevel& level) {
    // The sign of each step also picks the mirroring: {1, -1} moves the quarter one unit along x
    // and back along y, and sets only the first of the two flags. Stage 2 uses picture 20000. The
    // stage must therefore have been set by readHeader.
    for (const Vec2 step : kQuarterSteps)
        level.addBackProp(CDataProps::create(level.getStage() * kPicturesPerStage,
                                             PointCenter + step, 0.0f, step.x > 0, step.y > 0,
                                             kQuarterZOrder));
}

WayPoints readWayPoints(const Json::Value& row) {
    // A missing "randomPoints" counts as 0 and leaves the list empty, so the fixed "points" are
    // read. With a count of 3 the path starts with three random markers, "points" is not looked
    // at, and the two ends below bring it to five.
    WayPoints points(row["randomPoints"].asUInt(), kRandomWayPoint);
    if (points.empty()) {
        for (const Json::Value& point : list(row, "points"))
            points.push_back(offsetToScreen(toPoint(point)));
    }

    // The ends are added here for every path, so the file lists only the points before the dragon.
    const Vec2 dragon = scaleToScreen(kDragonDesignPosition);
    points.push_back(dragon);
    points.push_back(dragon + kPastTheDragon);
    if (row["thirdEnd"].asBool())
        points.push_back(scaleToScreen(kThirdEndDesignPosition));
    return points;
}

// All four lists are required once a file has "items", though each may be empty. The background is
// added before the file's own back props.
void readContent(CDataLevel& level, const Json::Value& file) {
    for (const Json::Value& row : list(file, "items"))
        level.addFrontItem(readItem(row));
    addBackground(level);
    for (const Json::Value& row : list(file, "frontProps"))
        level.addFrontProp(readProp(row, 0));
    // Back props must each name their z, whereas front props all get 0.
    for (const Json::Value& row : list(file, "backProps"))
        level.addBackProp(readProp(row, member(row, "z").asInt()));
    for (const Json::Value& row : list(file, "paths"))
        level.addPath(member(row, "key").asString(), toPathGroup(member(row, "group").asString()),
                      readWayPoints(row));
}

} // namespace

// The result is dropped, so a malformed file shows up only in the log.
void buildLevel(CDataLevel& level, const std::string& fileName) {
    buildLevelFromText(level, fileName, levelFileText(fileName));
}

bool buildLevelFromText(CDataLevel& level, const std::string& fileName, std::string_view text) {
    std::string error;
    try {
        if (const auto file = qel::CJson::parse(text, error)) {
            readHeader(level, *file);
            // A file without "items" is a valid header-only level: its props and paths, if any,
            // are not read, and the result is still true.
            if (file->isMember("items"))
                readContent(level, *file);
            return true;
        }
    } catch (const Json::Exception& fault) {
        error = fault.what();
    }
    // Reached both when parsing fails, with the parser's message in error, and after a caught
    // exception, with that exception's message.
    engine::log::error("[buildLevel] %s is malformed: %s", fileName.c_str(), error.c_str());
    return false;
}
