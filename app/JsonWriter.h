#pragma once
// A small JSON writer for the state dump: objects, arrays, escaped strings, numbers that are
// always valid JSON (not-a-number and infinities become null), two-space indentation.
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
  void value(float f) { value(static_cast<double>(f)); }
  void null();
  // [x, y] and similar short arrays of numbers, on one line.
  void numbers(std::initializer_list<double> values);

  const std::string& text() const { return out_; }

  static std::string escape(std::string_view s);
  static std::string number(double d);

 private:
  void beforeValue();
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
