/*
 * Builds the JSON objects behind a scenario's `dump` and `probe` lines, one for the state of the
 * whole run and one for a single object. Both only read the state and leave printing to the
 * caller. Floats pass through ShortFloat, so that the numbers stay short and stable in the text.
 */
#include "platform/app/StateDump.h"

#include <cstdlib>

#include "platform/core/Compat.h"

#include "platform/core/SceneList.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

nlohmann::json Triple(const Vector3& v) {
    return nlohmann::json::array(
        {StateDump::ShortFloat(v.x), StateDump::ShortFloat(v.y), StateDump::ShortFloat(v.z)});
}

} // namespace

// Goes through text on purpose. Widening 0.1f straight to double gives 0.10000000149011612, while
// its shortest text "0.1" read back as a double prints as 0.1 again. One byte of the buffer is
// held back for the terminating zero.
double StateDump::ShortFloat(float value) {
    char text[32];
    *compat::ShortestFloatText(text, text + sizeof(text) - 1, value) = '\0';
    const double shortest = std::strtod(text, nullptr);
    return shortest == 0.0 ? 0.0 : shortest; // no "-0.0" in the lines
}

nlohmann::json StateDump::Dump(const PreferenceStore& store) {
    nlohmann::json prefs = nlohmann::json::object();
    // The stored type decides the JSON type, so an int stays a whole number. The last branch
    // expects a string, and std::get would throw on anything else.
    for (const auto& [key, value] : store.Entries()) {
        if (const int* i = std::get_if<int>(&value)) {
            prefs[key] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            prefs[key] = ShortFloat(*f);
        } else {
            prefs[key] = std::get<std::string>(value);
        }
    }
    // nlohmann::json sorts its keys, so the printed order is alphabetical and not the order of
    // these assignments.
    nlohmann::json line;
    line["scene"] = SceneList::activeIndex();
    line["frame"] = Time::frameCount;
    line["time"] = ShortFloat(Time::time);
    line["prefs"] = std::move(prefs);
    return line;
}

nlohmann::json StateDump::Probe(const SceneObject& object, const std::string& path) {
    const Transform& t = object.transform();
    nlohmann::json line;
    line["probe"] = path;
    line["active"] = object.activeInHierarchy();
    line["position"] = Triple(t.position());
    line["rotation"] = Triple(t.eulerAngles());
    line["scale"] = Triple(t.localScale());
    line["children"] = t.childCount();
    // The dump asks the UI, not the other way round: the UI knows nothing of runs and their lines.
    if (const auto* text = object.GetComponent<Text>()) line["text"] = text->text();
    // As with "text" and "interactable", the key is present only when the object has the
    // component, so a reader must treat it as optional.
    if (const auto* image = object.GetComponent<Image>()) line["fill"] = ShortFloat(image->fillAmount());
    if (const auto* button = object.GetComponent<Button>()) line["interactable"] = button->interactable();
    return line;
}

} // namespace platform
