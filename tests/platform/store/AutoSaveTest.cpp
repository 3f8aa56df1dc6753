// Registered images come back as they were saved, through the file, whatever happened to their
// objects in between; a record that cannot be read costs that record only.
#include "platform/store/AutoSave.h"

#include "StoreTestSupport.h"

#include "platform/app/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/store/Preferences.h"
#include "platform/ui/Image.h"

#include <memory>

using namespace platform;
using storetest::RawDb;
using storetest::StoreTest;

namespace {

// One run of the game over the test's data directory: an engine with an empty scene, where a
// canvas holds the images a test registers.
class Session {
public:
    // The scene is added before Start(0) loads it by index, and the canvas is created after that
    // so that it belongs to the running scene. Leaving the scope of a session ends the run, which
    // is how the tests get from one run to the next.
    explicit Session(const std::filesystem::path& dataDir) : engine(EngineSettings{.dataDir = dataDir}) {
        engine.scenes().Add("UI", [](Scene&) {});
        engine.Start(0);
        canvas = &SceneObject::Create("gameCanvas");
    }

    /// An image at gameCanvas/`name` with the look its scene gives it.
    Image& Bar(const char* name = "Bar") {
        return SceneObject::Create(name, &canvas->transform()).AddComponent<Image>(ImageDef{.fillAmount = 0});
    }

    Engine engine;
    // Not owned here: the scene owns the object, so the pointer is good only while that scene is
    // open.
    SceneObject* canvas = nullptr;
};

// The values differ from a fresh image's, for instance 0.45 against a fill of 0 and false against
// a clockwise fill, so a property that is not restored shows up in ExpectRaised.
void Raise(Image& image) {
    image.SetFillAmount(0.45f);
    image.SetFillMethod(FillMethod::Radial360);
    image.SetFillOrigin(2);
    image.SetFillClockwise(false);
    image.SetFillCenter(false);
    image.SetColor({0.1f, 0.2f, 0.3f, 0.9f});
}

void ExpectRaised(const Image& image) {
    // The comparison is exact on purpose: the decimal written to the record must parse back to the
    // very same float.
    EXPECT_EQ(image.fillAmount(), 0.45f);
    EXPECT_EQ(image.fillMethod(), FillMethod::Radial360);
    EXPECT_EQ(image.fillOrigin(), 2);
    EXPECT_FALSE(image.fillClockwise());
    EXPECT_FALSE(image.fillCenter());
    EXPECT_EQ(image.color(), (Color{0.1f, 0.2f, 0.3f, 0.9f}));
}

} // namespace

using AutoSaveImages = StoreTest;

TEST_F(AutoSaveImages, SavedFillAndColourComeBackInTheNextRun) {
    {
        // The inner scope closes the first run before the database is read directly and before the
        // second run opens it.
        Session run(dir.path);
        Image& bar = run.Bar();
        AutoSave::Register(bar);
        EXPECT_EQ(bar.fillAmount(), 0.0f); // nothing saved yet: the scene's look stays
        Raise(bar);
        AutoSave::Save();
        run.engine.Frame();
        // Save() and the frame after it together make a single commit, however many properties
        // changed.
        EXPECT_EQ(run.engine.store().CommitCount(), 1);
    }
    RawDb raw(File());
    // The record format is pinned down as text. The fill method is stored as a number, 2 for
    // Radial360, so renumbering the enumerators would change the meaning of existing saves. Floats
    // are stored as short decimals, 0.45 and not the widened 0.449999988.
    EXPECT_EQ(raw.Scalar("SELECT record FROM saves WHERE path = 'gameCanvas/Bar'"),
              R"({"fillCenter":false,"fillMethod":2,"fillAmount":0.45,"fillClockwise":false,"fillOrigin":2,)"
              R"("color":[0.1,0.2,0.3,0.9]})");

    Session next(dir.path);
    Image& bar = next.Bar();
    AutoSave::Register(bar);
    ExpectRaised(bar);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 0);
}

TEST_F(AutoSaveImages, ObjectsGoingAwaySaveWhatTheyHeld) {
    {
        Session run(dir.path);
        Image& shot = run.Bar("Destroyed");
        Image& closing = run.Bar("Closing");
        AutoSave::Register(shot);
        AutoSave::Register(closing);
        Raise(shot);
        Raise(closing);
        // Destruction is queued, so it takes the frame below to remove the object and write its
        // last state.
        Destroy(shot.object());
        run.engine.Frame();
        AutoSave::Save(); // the destroyed one is gone from the registrations, not dangling
        // The 0.45 is a double here, so the check passes only if the record holds the short
        // decimal and not the float widened to double.
        EXPECT_EQ(AutoSave::Get("gameCanvas/Destroyed").value()["fillAmount"], 0.45);
        // The run ends without a Save(): closing the scene writes what is left.
    }
    Session next(dir.path);
    for (const char* name : {"Destroyed", "Closing"}) {
        Image& bar = next.Bar(name);
        AutoSave::Register(bar);
        SCOPED_TRACE(name);
        ExpectRaised(bar);
    }
}

TEST_F(AutoSaveImages, ImageOnAPanelThatNeverOpenedIsSavedWhenTheSceneCloses) {
    {
        Session run(dir.path);
        auto& panel = SceneObject::Create("upgradePanel", &run.canvas->transform());
        // The panel is shut before the image exists, so the image is never active in this run.
        // Saving it on close therefore cannot depend on the object having been active.
        panel.SetActive(false);
        Image& bar =
            SceneObject::Create("Bar", &panel.transform()).AddComponent<Image>(ImageDef{.fillAmount = 0});
        AutoSave::Register(bar);
        Raise(bar); // a reward raises the bar while its panel is shut
    }
    Session next(dir.path);
    // This run leaves the panel open. The record is found by the path of names alone, which is the
    // same as before.
    auto& panel = SceneObject::Create("upgradePanel", &next.canvas->transform());
    Image& bar =
        SceneObject::Create("Bar", &panel.transform()).AddComponent<Image>(ImageDef{.fillAmount = 0});
    AutoSave::Register(bar);
    ExpectRaised(bar);
}

TEST_F(AutoSaveImages, RegisteringTwiceKeepsOneAndAnotherObjectAtThePathTakesItOver) {
    Session run(dir.path);
    Image& first = run.Bar();
    AutoSave::Register(first);
    AutoSave::Register(first);
    EXPECT_EQ(first.object().GetComponents<Component>().size(), 2u); // the image and one save hook
    EXPECT_EQ(Log::Count(LogLevel::Warning), 0);

    // A second object with the same name and parent has the same path, so the two images compete
    // for one record.
    Image& twin = run.Bar();
    AutoSave::Register(twin);
    EXPECT_TRUE(Log::Contains("gameCanvas/Bar", LogLevel::Warning));
    // Both images now hold something different, 0.45 and 0.8, so the stored number tells which of
    // them was written.
    Raise(first);
    twin.SetFillAmount(0.8f);
    AutoSave::Save();
    // The replaced image still goes through destruction. If that wrote its state, the record would
    // fall back to 0.45.
    Destroy(first.object()); // no longer the one saved under the path
    run.engine.Frame();
    EXPECT_EQ(AutoSave::Get("gameCanvas/Bar").value()["fillAmount"], 0.8);
}

TEST_F(AutoSaveImages, UnreadableRecordIsSkippedWithOneWarningAndNothingElseIsLost) {
    // The cases go from text that does not parse, through wrong types and values out of range, to
    // a record with only one bad property. That last one shows that a record is applied whole or
    // not at all.
    const struct {
        const char* what;
        const char* record;
    } cases[] = {
        {"not JSON", R"({"fillAmount": 0.5)"},
        {"not an object", "[0.5]"},
        {"a string for a float", R"({"fillAmount":"half"})"},
        {"a number for a bool", R"({"fillCenter":1})"},
        {"a fraction for an int", R"({"fillOrigin":1.5})"},
        {"a fill method with no meaning", R"({"fillMethod":7})"},
        {"three channels", R"({"color":[1,1,1]})"},
        {"good properties beside a bad one", R"({"fillAmount":0.9,"fillClockwise":"no"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has a directory of its own, because the save at the end replaces the bad
        // record.
        storetest::TempDir scratch;
        {
            // The records go in through the store itself, past AutoSave, and the inner scope
            // closes it before the session opens the same directory.
            auto store = PreferenceStore::Open(scratch.path);
            store->SaveRecord("gameCanvas/Bar", c.record);
            store->SaveRecord("gameCanvas/Good", R"({"fillAmount":0.45})");
            store->SetInt("TotalCoin", 250);
        }
        // Clearing here makes the count of 1 below apply to this case alone.
        Log::Clear();
        Session run(scratch.path);
        Image& bar = run.Bar();
        Image& good = run.Bar("Good");
        AutoSave::Register(bar);
        AutoSave::Register(good);
        EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
        EXPECT_TRUE(Log::Contains("gameCanvas/Bar", LogLevel::Warning));
        EXPECT_EQ(Log::Count(LogLevel::Error), 0);
        // In the last case the record holds a valid 0.9, yet the fill stays 0: properties read
        // before the bad one must not be left applied.
        EXPECT_EQ(bar.fillAmount(), 0.0f);
        EXPECT_TRUE(bar.fillClockwise());
        // The neighbouring record and the plain preference come from the same store and must
        // survive the bad record.
        EXPECT_EQ(good.fillAmount(), 0.45f);
        EXPECT_EQ(Preferences::GetInt("TotalCoin"), 250);

        // The next save puts a good record in its place.
        AutoSave::Save();
        // Skipping the record did not unregister the image, so saving writes its present look, a
        // fill of 0, over the unreadable text.
        EXPECT_EQ(AutoSave::Get("gameCanvas/Bar").value()["fillAmount"], 0.0);
    }
}

using AutoSaveRecords = StoreTest;

TEST_F(AutoSaveRecords, PutAndGetThroughAReopenedStore) {
    // The list under "cells" becomes an array of one object and one null, so the round trip covers
    // nesting and null as well as numbers.
    const nlohmann::json cells = {{"cells", {{{"kind", 1}, {"level", 2}}, nullptr}}, {"version", 1}};
    {
        Session run(dir.path);
        EXPECT_FALSE(AutoSave::Get("MergeGrid").has_value());
        AutoSave::Put("MergeGrid", cells);
        EXPECT_EQ(AutoSave::Get("MergeGrid"), cells); // visible before the commit
    }
    Session next(dir.path);
    EXPECT_EQ(AutoSave::Get("MergeGrid"), cells);
    // A path that was never saved reads as no value and without a warning, unlike a record that
    // exists but cannot be parsed.
    EXPECT_FALSE(AutoSave::Get("gameCanvas/Bar").has_value());
    EXPECT_EQ(Log::Count(LogLevel::Warning), 0);
}

TEST_F(AutoSaveRecords, RecordThatIsNotJsonReadsAsNoneWithAWarning) {
    Session run(dir.path);
    // Put takes a JSON value and could not produce this text, so it is written through the store.
    // The unquoted key and the missing brace both make it invalid.
    run.engine.store().SaveRecord("MergeGrid", "{cells: [1, 2]");
    EXPECT_FALSE(AutoSave::Get("MergeGrid").has_value());
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
    EXPECT_TRUE(Log::Contains("MergeGrid", LogLevel::Warning));
}
