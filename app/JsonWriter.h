#pragma once
// A small JSON writer for the state dump: objects, arrays, escaped strings, numbers that are
// always valid JSON (not-a-number and infinities become null) and read back as the very value
// written (a float as that float, a double as that double), two-space indentation.
#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class JsonWriter {
 public:
  void beginObject();
  void endObject();
  void beginArray();
  void endArray();
  // The name of the next value inside an object.
  JsonWriter& key(std::string_view name);

  void value(std::string_view s);
  void value(const char* s) { value(std::string_view(s)); }
  void value(bool b);
  void value(int n);
  void value(unsigned n);
  void value(long n);
  void value(unsigned long n);
  void value(double d);
  void value(float f);
  void null();
  // [x, y] and similar short arrays of numbers, on one line.
  void numbers(std::initializer_list<double> values);
  template <std::same_as<float> T>  // a list of floats only, so {1.5, -2} stays a double list
  void numbers(std::initializer_list<T> values) { floatNumbers(values); }

  const std::string& text() const { return out_; }

  static std::string escape(std::string_view s);
  static std::string number(double d);
  template <std::same_as<float> T>  // a float only, so number(1172) stays a double
  static std::string number(T f) { return floatNumber(f); }

 private:
  void beforeValue();
  template <class T>
  void numberList(std::initializer_list<T> values);
  void floatNumbers(std::initializer_list<float> values);
  static std::string floatNumber(float f);
  void newline();

  std::string out_;
  struct Level {
    bool array;
    bool empty = true;
  };
  std::vector<Level> levels_;
  bool afterKey_ = false;
};

}  // namespace app
