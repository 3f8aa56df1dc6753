/*
 * Checks that the static facade passes its calls to whichever store is installed, and falls back
 * to memory when there is none.
 */
#include "platform/store/Preferences.h"

#include "StoreTestSupport.h"

using platform::Preferences;
using platform::PreferenceStore;
using storetest::StoreTest;

using PreferencesFacade = StoreTest;

TEST_F(PreferencesFacade, WithoutAStoreReadsGiveDefaultsAndWritesDoNotCrash) {
    Preferences::Install(nullptr);
    EXPECT_FALSE(Preferences::IsInstalled());
    EXPECT_EQ(Preferences::GetInt("FacadeUnwritten", 3), 3);
    // With no store installed the value is still kept and can be read back.
    Preferences::SetInt("FacadeFallback", 5);
    EXPECT_EQ(Preferences::GetInt("FacadeFallback"), 5);
}

TEST_F(PreferencesFacade, GoesToTheInstalledStore) {
    auto store = PreferenceStore::Open(dir.path);
    Preferences::Install(store.get());
    Preferences::SetInt("TotalCoin", 40);
    Preferences::SetFloat("CharacterSpeed", 4.5f);
    Preferences::SetString("FirstDiamond", "Yes");
    EXPECT_EQ(store->GetInt("TotalCoin"), 40);
    EXPECT_EQ(Preferences::GetFloat("CharacterSpeed"), 4.5f);
    EXPECT_EQ(Preferences::GetString("FirstDiamond"), "Yes");
    EXPECT_TRUE(Preferences::HasKey("TotalCoin"));
    EXPECT_EQ(&Preferences::Current(), store.get());
    // The facade was given a plain pointer, so it is taken out before the store is destroyed.
    // TotalCoin went to that store only.
    Preferences::Install(nullptr);
    EXPECT_FALSE(Preferences::HasKey("TotalCoin"));
}
