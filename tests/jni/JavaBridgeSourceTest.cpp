// The JNI ad service's table of Java methods against the Java sources of the Android app: every
// request calls a public static method the bridge class declares, with the JNI signature of its
// Java declaration; and every native the rewarded-video class declares is exported under its
// JNI name. The test stand-ins of the two classes are held to the same.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/jni/BridgeMethods.h"

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The JNI letter(s) of a Java type, or nullopt for a type the table never uses.
std::optional<std::string> jniType(const std::string& javaType) {
  static const std::map<std::string, std::string> kTypes = {
      {"void", "V"}, {"int", "I"}, {"boolean", "Z"}, {"long", "J"},
      {"float", "F"}, {"double", "D"}, {"String", "Ljava/lang/String;"},
  };
  auto found = kTypes.find(javaType);
  if (found == kTypes.end()) return std::nullopt;
  return found->second;
}

// "int position", "final int position", "@NonNull String s" -> the type.
std::string parameterType(std::string parameter) {
  parameter = std::regex_replace(parameter, std::regex(R"(@\w+|\bfinal\b)"), " ");
  std::istringstream words(parameter);
  std::string type;
  words >> type;
  return type;
}

// The JNI signatures of the public static methods a Java source declares, by name ("?" for a
// method with a type outside the table).
std::map<std::string, std::string> publicStaticMethods(const std::string& source) {
  std::map<std::string, std::string> methods;
  const std::regex declaration(R"(public\s+static\s+(?:synchronized\s+)?(\w+)\s+(\w+)\s*\(([^)]*)\))");
  for (std::sregex_iterator it(source.begin(), source.end(), declaration), end; it != end; ++it) {
    std::string signature = "(";
    bool known = true;
    std::istringstream parameters((*it)[3].str());
    for (std::string parameter; std::getline(parameters, parameter, ',');) {
      if (parameter.find_first_not_of(" \t\n") == std::string::npos) continue;
      auto type = jniType(parameterType(parameter));
      known = known && type;
      signature += type.value_or("?");
    }
    auto result = jniType((*it)[1].str());
    known = known && result;
    signature += ')';
    signature += result.value_or("?");
    methods[(*it)[2].str()] = known ? signature : "?";
  }
  return methods;
}

std::vector<std::string> nativeMethods(const std::string& source) {
  std::vector<std::string> names;
  const std::regex declaration(R"(\bnative\s+void\s+(\w+)\s*\(\s*\))");
  for (std::sregex_iterator it(source.begin(), source.end(), declaration), end; it != end; ++it)
    names.push_back((*it)[1].str());
  return names;
}

// The app's sources and the test stand-ins, both under the classes' package folder.
const char* const kJavaFolders[] = {
    COOKING_SOURCE_DIR "/android/src/main/java/",
    COOKING_SOURCE_DIR "/tests/jni/java/",
};

TEST(JavaBridgeSource, EveryRequestCallsAStaticMethodTheBridgeClassDeclaresWithThatSignature) {
  for (const char* folder : kJavaFolders) {
    const std::string path = folder + std::string(eng::jni::kBridgeClass) + ".java";
    SCOPED_TRACE(path);
    const std::string source = readFile(path);
    ASSERT_FALSE(source.empty()) << "the bridge class's source is missing";
    const auto methods = publicStaticMethods(source);
    for (const auto& row : eng::jni::kBridgeMethods) {
      SCOPED_TRACE(row.name);
      auto found = methods.find(row.name);
      ASSERT_NE(found, methods.end()) << "no public static method of that name";
      EXPECT_EQ(found->second, row.signature);
    }
  }
}

TEST(JavaBridgeSource, EveryNativeOfTheRewardedVideoClassIsExportedUnderItsJniName) {
  std::string prefix = "Java_" + std::string(eng::jni::kRewardedVideoClass) + "_";
  for (char& c : prefix)
    if (c == '/') c = '_';
  for (const char* folder : kJavaFolders) {
    const std::string path = folder + std::string(eng::jni::kRewardedVideoClass) + ".java";
    SCOPED_TRACE(path);
    const auto natives = nativeMethods(readFile(path));
    EXPECT_EQ(natives.size(), std::size(eng::kRewardedVideoEvents)) << "one native per rewarded-video event";
    for (const auto& name : natives)
      EXPECT_NE(dlsym(RTLD_DEFAULT, (prefix + name).c_str()), nullptr) << name << " is not exported";
  }
}

}  // namespace
