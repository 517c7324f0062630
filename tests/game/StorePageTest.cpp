// The rate button's store page is the page of the app that is installed: the app id in the
// address is the one the Android build gives the app.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "game/StorePage.h"

namespace {

std::string readSourceFile(const std::string& relative) {
  std::ifstream in(std::string(COOKING_SOURCE_DIR) + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Clears COOKING_STORE_URL for the test and puts it back afterwards.
class StorePage : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* v = std::getenv("COOKING_STORE_URL")) saved_ = v;
    unsetenv("COOKING_STORE_URL");
  }
  void TearDown() override {
    if (saved_) setenv("COOKING_STORE_URL", saved_->c_str(), 1);
    else unsetenv("COOKING_STORE_URL");
  }
  std::optional<std::string> saved_;
};

TEST_F(StorePage, NamesTheAppIdTheAndroidBuildGivesTheApp) {
  std::smatch id;
  const std::string properties = readSourceFile("android/gradle.properties");
  ASSERT_TRUE(std::regex_search(properties, id, std::regex(R"(cookingApplicationId=([\w.]+))")));
  EXPECT_EQ(storePageUrl(), "https://play.google.com/store/apps/details?id=" + id[1].str());

  // The Android build takes its applicationId from that same line, not from a copy.
  const std::string gradle = readSourceFile("android/build.gradle");
  EXPECT_TRUE(std::regex_search(gradle, std::regex(R"(applicationId\s+cookingApplicationId\b)")));
  EXPECT_FALSE(std::regex_search(gradle, std::regex(R"(applicationId\s+['"])"))) << "a second, literal app id";
}

TEST_F(StorePage, TheSettingOverridesTheDefaultAddress) {
  setenv("COOKING_STORE_URL", "https://example.org/our-page", 1);
  EXPECT_EQ(storePageUrl(), "https://example.org/our-page");
  setenv("COOKING_STORE_URL", "", 1);
  EXPECT_EQ(storePageUrl().rfind("https://play.google.com/store/apps/details?id=", 0), 0u) << "empty counts as unset";
}

}  // namespace
