/*
 * Converts the two save records to compact JSON and back. Writing drives a JsonWriter member by
 * member in a fixed order. Reading parses the whole text into a tree, wraps each object in an
 * ObjectReader that finds members by name, and passes the values to small converters that check
 * type and range. A missing member leaves the record's default, while a wrong type throws
 * SaveError with the path to the value. The reading mode travels down to nested objects, where
 * strict refuses unknown members.
 */
#include "save/SaveRecordJson.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/NumberText.h"
#include "save/JsonWriter.h"
#include "save/SaveError.h"

namespace save {

namespace {

using Json = nlohmann::json;

// ---- writing -------------------------------------------------------------------------------

void WriteOptionalString(JsonWriter& w, const std::optional<std::string>& text) {
    // Absent text is written as null and empty text as "", so ToOptionalString can tell them apart
    // again.
    if (text) {
        w.String(*text);
    } else {
        w.Null();
    }
}

void WritePoint(JsonWriter& w, const std::optional<POINT3>& point) {
    // The caller has already written the key, so a value must follow even when there is no point;
    // null also reads back as no point.
    if (!point) {
        w.Null();
        return;
    }
    w.BeginObject();
    w.Key("x");
    w.Float(point->x);
    w.Key("y");
    w.Float(point->y);
    w.Key("z");
    w.Float(point->z);
    w.EndObject();
}

void WriteDish(JsonWriter& w, const Dish& dish) {
    // The member names here must stay in step with those ToDish looks up; a renamed one would be
    // left at its default on reading, or refused in strict mode.
    w.BeginObject();
    w.Key("name");
    w.String(dish.name);
    w.Key("price");
    w.Int(dish.price);
    w.Key("isLock");
    w.Bool(dish.isLock);
    w.Key("curPhase");
    w.Int(dish.curPhase);
    w.Key("listFishes");
    w.BeginArray();
    for (const auto& fish : dish.listFishes) w.String(fish);
    w.EndArray();
    w.EndObject();
}

void WriteFish(JsonWriter& w, const FishData& fish) {
    w.BeginObject();
    w.Key("name");
    w.String(fish.name);
    w.Key("number");
    w.Int(fish.number);
    w.EndObject();
}

// ---- reading -------------------------------------------------------------------------------

std::string Lower(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes from 0x80 up would be where char is signed.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// One JSON object being read into a record; `path` names it in error messages.
class ObjectReader {
  public:
    // Only a reference to `value` is kept, so the parsed tree must outlive the reader. The field
    // list is used just inside this constructor and may be a temporary.
    ObjectReader(const Json& value, std::string path,
                 std::initializer_list<std::string_view> fields, RecordReading reading)
        : object_(value), path_(std::move(path)) {
        // The type is checked in both modes, since the member lookups below need an object.
        if (!value.is_object()) Fail(path_, "expected an object");
        if (reading == RecordReading::strict) {
            for (const auto& item : value.items()) {
                const std::string& key = item.key();
                // Letter case is ignored here as in Member, so strict mode does not refuse a
                // spelling that Member would find.
                const bool known = std::any_of(
                    fields.begin(), fields.end(),
                    [&](std::string_view f) { return key == f || Lower(key) == Lower(f); });
                if (!known) Fail(path_, "unknown member \"" + key + "\"");
            }
        }
    }

    // The member for field `name`: exact match first, else the first ignoring letter case.
    [[nodiscard]] const Json* Member(std::string_view name) const {
        // The exact match wins: with both "Gold" and "gold" present, a lookup of "gold" returns
        // the second. The pointer leads into the parsed tree and is valid only as long as that is.
        if (auto it = object_.find(std::string(name)); it != object_.end()) return &*it;
        const std::string lower = Lower(name);
        // nlohmann::json keeps object members sorted by key, so the first match is the first in
        // key order, not in file order: "GOLD" comes before "Gold".
        for (auto it = object_.begin(); it != object_.end(); ++it)
            if (Lower(it.key()) == lower) return &*it;
        // Null means the member is absent; a member holding a JSON null still gives a pointer.
        return nullptr;
    }

    [[nodiscard]] std::string PathOf(std::string_view name) const {
        // Paths grow by one step per level, as in GameData.playerMenu[2].price, where
        // ForEachElement adds the index.
        return path_ + "." + std::string(name);
    }

    // Being noreturn lets converters such as ToInt end in this call without a return value.
    [[noreturn]] static void Fail(const std::string& path, const std::string& problem) {
        throw SaveError("JSON of the wrong shape: " + path + ": " + problem);
    }

  private:
    const Json& object_;
    std::string path_;
};

int ToInt(const Json& value, const std::string& path) {
    // Integers come in two stored forms, and this test is true for both. A number with a fraction
    // or exponent, even 12.0, is a float to the parser and is refused below.
    if (value.is_number_integer()) {
        // Non-negative numbers are parsed as unsigned. Reading them as int64_t could turn a huge
        // one negative, so each form is compared in its own type: 2147483647 passes, 2147483648
        // fails, and -2147483648 passes on the other branch.
        if (value.is_number_unsigned()) {
            const auto u = value.get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                return static_cast<int>(u);
        } else {
            const auto i = value.get<std::int64_t>();
            if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
                return static_cast<int>(i);
        }
        ObjectReader::Fail(path, "integer out of range");
    }
    ObjectReader::Fail(path, "expected an integer");
}

// The float that `value` was written from. The parser gives a double; narrowing it can be one
// step off for decimals very close to a rounding boundary, so a neighbour whose own shortest
// text reads as the same double is preferred (exact for every file this game writes).
float ToFloat(const Json& value, const std::string& path) {
    if (!value.is_number()) ObjectReader::Fail(path, "expected a number");
    const double d = value.get<double>();
    // The limit must be checked before the cast, because converting a double beyond float's range
    // is undefined. 1e39 is a valid double but stops here.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        ObjectReader::Fail(path, "number out of range");
    const float narrowed = static_cast<float>(d);
    // The plain narrowing is tried first, so a neighbour is used only when that fails. At the
    // largest float one neighbour is infinite; it is formatted as "0.0" and cannot match there.
    for (const float candidate :
         {narrowed, std::nextafter(narrowed, -INFINITY), std::nextafter(narrowed, INFINITY)}) {
        const std::string text = FormatSaveFloat(candidate);
        double reread = 0.0;
        (void)engine::FloatFromChars(text.data(), text.data() + text.size(), reread);
        // Exact equality is intended: both sides are doubles read from decimal text. 0.1 narrows
        // to a float whose text is "0.1", which rereads as the same double, so the first candidate
        // is returned.
        if (reread == d) return candidate;
    }
    // Reached when the number has more digits than a float's shortest text, such as
    // 0.123456789012; the ordinary narrowing then stands.
    return narrowed;
}

bool ToBool(const Json& value, const std::string& path) {
    if (!value.is_boolean()) ObjectReader::Fail(path, "expected true or false");
    return value.get<bool>();
}

std::optional<std::string> ToOptionalString(const Json& value, const std::string& path) {
    // Null has to be accepted before the string test, as it is the written form of absent text.
    if (value.is_null()) return std::nullopt;
    if (!value.is_string()) ObjectReader::Fail(path, "expected a string or null");
    return value.get<std::string>();
}

// A string field the game never leaves empty; a null reads as empty text.
std::string ToString(const Json& value, const std::string& path) {
    return ToOptionalString(value, path).value_or(std::string());
}

// A list; null reads as an empty list.
template <class F>
void ForEachElement(const Json& value, const std::string& path, F&& readElement) {
    // Returning without a call leaves the caller's list as it is, which is empty in a newly built
    // record.
    if (value.is_null()) return;
    if (!value.is_array()) ObjectReader::Fail(path, "expected a list");
    for (std::size_t i = 0; i < value.size(); ++i)
        readElement(value[i], path + "[" + std::to_string(i) + "]");
}

std::optional<POINT3> ToPoint(const Json& value, const std::string& path, RecordReading reading) {
    // Null gives no point at all, whereas {} gives a point with its three coordinates at 0.
    if (value.is_null()) return std::nullopt;
    ObjectReader r(value, path, {"x", "y", "z"}, reading);
    POINT3 point;
    if (const Json* m = r.Member("x")) point.x = ToFloat(*m, r.PathOf("x"));
    if (const Json* m = r.Member("y")) point.y = ToFloat(*m, r.PathOf("y"));
    if (const Json* m = r.Member("z")) point.z = ToFloat(*m, r.PathOf("z"));
    return point;
}

GameState ToGameState(const Json& value, const std::string& path) {
    // The value's type selects the form: RecordToJson writes the state as a number, and a string
    // is matched by name without regard to case.
    if (value.is_string()) {
        // Files written with enumerations as names are accepted too.
        const std::string lower = Lower(value.get<std::string>());
        // The list is written out by hand, so a new state must be added here before its name can
        // be read.
        for (const GameState s : {GameState::onTitle, GameState::onRestaurant, GameState::onGame,
                                  GameState::onGameFinished})
            if (Lower(GameStateName(s)) == lower) return s;
        ObjectReader::Fail(path, "unknown game state");
    }
    return static_cast<GameState>(ToInt(value, path));
}

Dish ToDish(const Json& value, const std::string& path, RecordReading reading) {
    // The list must name every member looked up below. One left out would be refused in strict
    // mode although the code reads it.
    ObjectReader r(value, path, {"name", "price", "isLock", "curPhase", "listFishes"}, reading);
    Dish dish;
    if (const Json* m = r.Member("name")) dish.name = ToString(*m, r.PathOf("name"));
    if (const Json* m = r.Member("price")) dish.price = ToInt(*m, r.PathOf("price"));
    if (const Json* m = r.Member("isLock")) dish.isLock = ToBool(*m, r.PathOf("isLock"));
    if (const Json* m = r.Member("curPhase")) dish.curPhase = ToInt(*m, r.PathOf("curPhase"));
    // The names are appended in file order, and repeated ones are kept.
    if (const Json* m = r.Member("listFishes"))
        ForEachElement(*m, r.PathOf("listFishes"), [&](const Json& e, const std::string& p) {
            dish.listFishes.push_back(ToString(e, p));
        });
    return dish;
}

FishData ToFish(const Json& value, const std::string& path, RecordReading reading) {
    ObjectReader r(value, path, {"name", "number"}, reading);
    FishData fish;
    if (const Json* m = r.Member("name")) fish.name = ToString(*m, r.PathOf("name"));
    if (const Json* m = r.Member("number")) fish.number = ToInt(*m, r.PathOf("number"));
    return fish;
}

Json Parse(std::string_view json) {
    // The library's exceptions are translated so that callers need to catch only SaveError. Empty
    // text and anything after the first complete value also end up here.
    try {
        return Json::parse(json);
    } catch (const Json::exception& error) {
        throw SaveError(std::string("not JSON: ") + error.what());
    }
}

}  // namespace

std::string RecordToJson(const GameData& record) {
    JsonWriter w;
    w.BeginObject();
    // From here on, the order of the calls is the order of the members in the file. Reading goes
    // by name and does not depend on it.
    w.Key("roleName");
    WriteOptionalString(w, record.roleName);
    w.Key("playerMenu");
    w.BeginArray();
    for (const auto& dish : record.playerMenu) WriteDish(w, dish);
    w.EndArray();
    w.Key("listFishes");
    w.BeginArray();
    for (const auto& fish : record.listFishes) WriteFish(w, fish);
    w.EndArray();
    w.Key("gameState");
    w.Int(static_cast<int>(record.gameState));
    w.Key("rolePos");
    WritePoint(w, record.rolePos);
    w.Key("roleScale");
    WritePoint(w, record.roleScale);
    w.Key("roleRotate");
    WritePoint(w, record.roleRotate);
    w.Key("selectDishName");
    WriteOptionalString(w, record.selectDishName);
    w.Key("mainFish");
    WriteOptionalString(w, record.mainFish);
    w.Key("gold");
    w.Int(record.gold);
    w.Key("makeTime");
    w.Float(record.makeTime);
    w.Key("allTime");
    w.Float(record.allTime);
    w.Key("playGameTimes");
    w.Int(record.playGameTimes);
    w.EndObject();
    // Text() refers to the writer's own buffer; returning by value copies it before the writer is
    // destroyed.
    return w.Text();
}

std::string RecordToJson(const SystemData& record) {
    JsonWriter w;
    w.BeginObject();
    w.Key("DataVersion");
    w.String(record.DataVersion);
    w.EndObject();
    return w.Text();
}

GameData GameDataFromJson(std::string_view json, RecordReading reading) {
    // The tree stays in this local until the return because the reader and the pointers from
    // Member lead into it.
    const Json root = Parse(json);
    ObjectReader r(
        root, "GameData",
        {"roleName", "playerMenu", "listFishes", "gameState", "rolePos", "roleScale", "roleRotate",
         "selectDishName", "mainFish", "gold", "makeTime", "allTime", "playGameTimes"},
        reading);
    GameData data;
    if (const Json* m = r.Member("roleName"))
        data.roleName = ToOptionalString(*m, r.PathOf("roleName"));
    if (const Json* m = r.Member("playerMenu"))
        ForEachElement(*m, r.PathOf("playerMenu"), [&](const Json& e, const std::string& p) {
            // Passing `reading` on makes strict mode cover the members of each dish as well.
            data.playerMenu.push_back(ToDish(e, p, reading));
        });
    if (const Json* m = r.Member("listFishes"))
        ForEachElement(*m, r.PathOf("listFishes"), [&](const Json& e, const std::string& p) {
            data.listFishes.push_back(ToFish(e, p, reading));
        });
    if (const Json* m = r.Member("gameState"))
        data.gameState = ToGameState(*m, r.PathOf("gameState"));
    // A missing member and a null both end as no position, provided the record starts without one.
    if (const Json* m = r.Member("rolePos"))
        data.rolePos = ToPoint(*m, r.PathOf("rolePos"), reading);
    if (const Json* m = r.Member("roleScale"))
        data.roleScale = ToPoint(*m, r.PathOf("roleScale"), reading);
    if (const Json* m = r.Member("roleRotate"))
        data.roleRotate = ToPoint(*m, r.PathOf("roleRotate"), reading);
    if (const Json* m = r.Member("selectDishName"))
        data.selectDishName = ToOptionalString(*m, r.PathOf("selectDishName"));
    if (const Json* m = r.Member("mainFish"))
        data.mainFish = ToOptionalString(*m, r.PathOf("mainFish"));
    if (const Json* m = r.Member("gold")) data.gold = ToInt(*m, r.PathOf("gold"));
    if (const Json* m = r.Member("makeTime")) data.makeTime = ToFloat(*m, r.PathOf("makeTime"));
    if (const Json* m = r.Member("allTime")) data.allTime = ToFloat(*m, r.PathOf("allTime"));
    if (const Json* m = r.Member("playGameTimes"))
        data.playGameTimes = ToInt(*m, r.PathOf("playGameTimes"));
    return data;
}

SystemData SystemDataFromJson(std::string_view json, RecordReading reading) {
    const Json root = Parse(json);
    ObjectReader r(root, "SystemData", {"DataVersion"}, reading);
    SystemData data;
    // ToString turns a null version into empty text, so DataVersion is written back as "" and not
    // as null.
    if (const Json* m = r.Member("DataVersion"))
        data.DataVersion = ToString(*m, r.PathOf("DataVersion"));
    return data;
}

}  // namespace save
