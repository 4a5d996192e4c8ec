#pragma once
// A small kit for the art generators: writes SVG sprite sheets in the game's drawing style
// (flat fills, one shade and one highlight band, a 3 px dark outline) from shapes given as
// path data. Each cell is drawn in its own local space and clipped inside its 2 px gutter.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace svgkit {

constexpr double kPi = 3.14159265358979;
constexpr const char* kOutline = "#141018";

struct P {
  double x = 0, y = 0;
};
inline P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
inline P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
inline P operator*(P a, double s) { return {a.x * s, a.y * s}; }
inline double Len(P a) { return std::sqrt(a.x * a.x + a.y * a.y); }
inline P Unit(P a) {
  double l = Len(a);
  return l > 1e-9 ? P{a.x / l, a.y / l} : P{0, 0};
}
inline P Perp(P a) { return {-a.y, a.x}; }
inline P Polar(double degrees, double r) {
  return {std::cos(degrees * kPi / 180) * r, std::sin(degrees * kPi / 180) * r};
}
inline P Lerp(P a, P b, double t) { return a + (b - a) * t; }

inline std::string Num(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  std::string s = text;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}
inline std::string Pt(P p) { return Num(p.x) + " " + Num(p.y); }

// ---- path data ----
inline std::string Ellipse(P c, double rx, double ry) {
  return "M" + Pt({c.x - rx, c.y}) + "A" + Num(rx) + " " + Num(ry) + " 0 1 0 " + Pt({c.x + rx, c.y}) +
         "A" + Num(rx) + " " + Num(ry) + " 0 1 0 " + Pt({c.x - rx, c.y}) + "Z";
}
inline std::string Circle(P c, double r) { return Ellipse(c, r, r); }
// A stroke-like limb from a to b, r1 wide at a and r2 at b, with round ends.
inline std::string Capsule(P a, P b, double r1, double r2) {
  P n = Perp(Unit(b - a));
  if (Len(b - a) < 1e-6) return Circle(a, std::max(r1, r2));
  return "M" + Pt(a + n * r1) + "L" + Pt(b + n * r2) + "A" + Num(r2) + " " + Num(r2) + " 0 0 0 " +
         Pt(b - n * r2) + "L" + Pt(a - n * r1) + "A" + Num(r1) + " " + Num(r1) + " 0 0 0 " +
         Pt(a + n * r1) + "Z";
}
inline std::string Poly(const std::vector<P>& points, bool closed = true) {
  std::string d;
  for (size_t i = 0; i < points.size(); ++i) d += (i == 0 ? "M" : "L") + Pt(points[i]);
  return closed ? d + "Z" : d;
}
// A smooth closed (or open) curve through the points (Catmull-Rom as cubic Beziers).
inline std::string Smooth(const std::vector<P>& p, bool closed = true, double tension = 1.0) {
  const size_t n = p.size();
  if (n < 3) return Poly(p, closed);
  auto at = [&](long i) {
    if (closed) return p[size_t((i % long(n) + long(n)) % long(n))];
    return p[size_t(std::clamp(i, 0L, long(n) - 1))];
  };
  std::string d = "M" + Pt(p[0]);
  const long segments = closed ? long(n) : long(n) - 1;
  for (long i = 0; i < segments; ++i) {
    P p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    P c1 = p1 + (p2 - p0) * (tension / 6), c2 = p2 - (p3 - p1) * (tension / 6);
    d += "C" + Pt(c1) + " " + Pt(c2) + " " + Pt(p2);
  }
  return closed ? d + "Z" : d;
}

struct Mat {
  std::string base, shade, light;
};

inline std::string Rgba(const std::string& colour, double opacity) {
  return "fill=\"" + colour + "\" fill-opacity=\"" + Num(opacity) + "\"";
}

// One sheet: cells of w x h in a grid; Cell() starts a cell with its origin at (ox, oy) of it.
class Sheet {
 public:
  Sheet(int cols, int rows, int w, int h) : cols_(cols), rows_(rows), w_(w), h_(h) {}

  void Cell(int index, double ox, double oy) {
    EndCell();
    current_ = index;
    body_ = "<g clip-path=\"url(#cell)\"><g transform=\"translate(" + Num(ox) + " " + Num(oy) + ")\">";
    inCell_ = true;
    stack_.assign(1, {1, 0, 0, 1});
  }
  void EndCell() {
    if (!inCell_) return;
    while (stack_.size() > 1) Pop();
    body_ += "</g></g>\n";
    cells_[current_] += body_;
    body_.clear();
    inCell_ = false;
  }

  // Transforms: rotation in degrees, then scale, about the current origin moved to (x, y).
  void Push(double x, double y, double degrees = 0, double sx = 1, double sy = 1, double opacity = 1) {
    std::string t = "translate(" + Num(x) + " " + Num(y) + ")";
    if (degrees != 0) t += " rotate(" + Num(degrees) + ")";
    if (sx != 1 || sy != 1) t += " scale(" + Num(sx) + " " + Num(sy) + ")";
    body_ += "<g transform=\"" + t + "\"" + (opacity < 1 ? " opacity=\"" + Num(opacity) + "\"" : "") + ">";
    const double c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
    const M& m = stack_.back();
    M r{c * sx, s * sx, -s * sy, c * sy};  // columns: x axis, y axis
    stack_.push_back({m.a * r.a + m.c * r.b, m.b * r.a + m.d * r.b, m.a * r.c + m.c * r.d, m.b * r.c + m.d * r.d});
  }
  void Pop() {
    if (stack_.size() <= 1) return;
    body_ += "</g>";
    stack_.pop_back();
  }

  // A shaded part: base fill, a shade band on the lower right and a light band on the upper left
  // (as seen on the sheet, whatever the current rotation), then the dark outline. Each band is
  // the shape minus a shifted copy (even-odd fill inside a clip), which renders fast.
  void Part(const std::string& d, const Mat& m, double band = 4, double outline = 3) {
    const std::string id = NewId("s");
    defs_ += "<clipPath id=\"c" + id + "\"><path d=\"" + d + "\"/></clipPath>";
    const P shadeOffset = Local({-band * 0.55, -band});
    const P lightOffset = Local({band * 0.35, band * 0.6});
    body_ += "<path d=\"" + d + "\" fill=\"" + m.base + "\"/>";
    body_ += "<g clip-path=\"url(#c" + id + ")\">";
    body_ += "<path d=\"" + d + Shifted(d, shadeOffset) + "\" fill-rule=\"evenodd\" fill=\"" + m.shade + "\"/>";
    body_ += "<path d=\"" + d + Shifted(d, lightOffset) + "\" fill-rule=\"evenodd\" fill=\"" + m.light + "\"/>";
    body_ += "</g>";
    if (outline > 0)
      body_ += "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + kOutline + "\" stroke-width=\"" + Num(outline) +
               "\" stroke-linejoin=\"round\"/>";
  }
  // Flat fill with the outline.
  void Flat(const std::string& d, const std::string& fill, double outline = 3, double opacity = 1) {
    body_ += "<path d=\"" + d + "\" fill=\"" + fill + "\"" +
             (opacity < 1 ? " fill-opacity=\"" + Num(opacity) + "\"" : "") +
             (outline > 0 ? " stroke=\"" + std::string(kOutline) + "\" stroke-width=\"" + Num(outline) +
                                "\" stroke-linejoin=\"round\"" : "") + "/>";
  }
  // Fill without outline.
  void Fill(const std::string& d, const std::string& fill, double opacity = 1) {
    body_ += "<path d=\"" + d + "\" " + Rgba(fill, opacity) + "/>";
  }
  // An open line.
  void Line(const std::string& d, const std::string& colour, double width, double opacity = 1) {
    body_ += "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
             "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"" +
             (opacity < 1 ? " stroke-opacity=\"" + Num(opacity) + "\"" : "") + "/>";
  }
  // A soft glow: colour at the centre fading to clear at radius r.
  void Glow(P c, double r, const std::string& colour, double opacity = 1, double core = 0.0) {
    const std::string id = GlowGradient(colour, core);
    body_ += "<circle cx=\"" + Num(c.x) + "\" cy=\"" + Num(c.y) + "\" r=\"" + Num(r) + "\" fill=\"url(#" + id +
             ")\"" + (opacity < 1 ? " opacity=\"" + Num(opacity) + "\"" : "") + "/>";
  }
  void GlowEllipse(P c, double rx, double ry, const std::string& colour, double opacity = 1) {
    const std::string id = GlowGradient(colour, 0);
    body_ += "<ellipse cx=\"" + Num(c.x) + "\" cy=\"" + Num(c.y) + "\" rx=\"" + Num(rx) + "\" ry=\"" + Num(ry) +
             "\" fill=\"url(#" + id + ")\"" + (opacity < 1 ? " opacity=\"" + Num(opacity) + "\"" : "") + "/>";
  }
  // The soft ground shadow under a character.
  void Shadow(double width, double opacity = 0.35) {
    Fill(Ellipse({0, 0}, width / 2, width / 9), "#141018", opacity);
  }
  void Raw(const std::string& text) { body_ += text; }

  // The whole grid.
  std::string Text() {
    std::vector<int> all;
    for (int i = 0; i < cols_ * rows_; ++i) all.push_back(i);
    return TextOf(all, cols_);
  }
  // Some of the cells, in this order, laid out cols wide (-1 leaves a cell empty): one sheet of
  // the drawing becomes the sheets of several effects.
  std::string TextOf(const std::vector<int>& cells, int cols) {
    EndCell();
    const int rows = (int(cells.size()) + cols - 1) / cols;
    const int width = cols * w_, height = rows * h_;
    std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" +
                       std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " +
                       std::to_string(width) + " " + std::to_string(height) +
                       "\">\n<defs><clipPath id=\"cell\"><rect x=\"2\" y=\"2\" width=\"" + std::to_string(w_ - 4) +
                       "\" height=\"" + std::to_string(h_ - 4) + "\"/></clipPath>" + defs_ + "</defs>\n";
    for (size_t k = 0; k < cells.size(); ++k) {
      auto found = cells_.find(cells[k]);
      if (found == cells_.end()) continue;
      const int col = int(k) % cols, row = int(k) / cols;
      text += "<g transform=\"translate(" + Num(col * w_) + " " + Num(row * h_) + ")\">" + found->second + "</g>";
    }
    return text + "</svg>\n";
  }
  static std::vector<int> Range(int first, int count) {
    std::vector<int> cells;
    for (int i = 0; i < count; ++i) cells.push_back(first + i);
    return cells;
  }

  int Cols() const { return cols_; }
  int W() const { return w_; }
  int H() const { return h_; }

 private:
  struct M {
    double a, b, c, d;
  };
  std::string NewId(const char* prefix) { return prefix + std::to_string(++ids_); }
  void Outline(const std::string& id, double width) {
    body_ += "<use xlink:href=\"#" + id + "\" fill=\"none\" stroke=\"" + kOutline + "\" stroke-width=\"" +
             Num(width) + "\" stroke-linejoin=\"round\"/>";
  }
  // The kit's own path data moved by v: commands M, L, C carry points; A carries 5 numbers and a point.
  static std::string Shifted(const std::string& d, P v) {
    std::string out;
    size_t i = 0;
    char command = 0;
    int index = 0;
    while (i < d.size()) {
      char ch = d[i];
      if (std::isalpha(static_cast<unsigned char>(ch))) {
        command = ch;
        index = 0;
        out += ch;
        ++i;
        continue;
      }
      if (ch == ' ' || ch == ',') {
        out += ' ';
        ++i;
        continue;
      }
      size_t used = 0;
      double value = std::stod(d.substr(i, 32), &used);
      i += used;
      int slot = command == 'A' ? index % 7 : index % 2;
      bool isX = command == 'A' ? slot == 5 : slot == 0;
      bool isY = command == 'A' ? slot == 6 : slot == 1;
      if (isX) value += v.x;
      if (isY) value += v.y;
      if (!out.empty() && !std::isalpha(static_cast<unsigned char>(out.back())) && out.back() != ' ') out += ' ';
      out += Num(value);
      ++index;
    }
    return out;
  }
  // A sheet-space vector in the current local space (direction only matters).
  P Local(P v) const {
    const M& m = stack_.back();
    const double det = m.a * m.d - m.c * m.b;
    if (std::fabs(det) < 1e-9) return v;
    P local{(m.d * v.x - m.c * v.y) / det, (-m.b * v.x + m.a * v.y) / det};
    return Unit(local) * Len(v);
  }
  std::string GlowGradient(const std::string& colour, double core) {
    const std::string key = colour + "/" + Num(core);
    auto found = glows_.find(key);
    if (found != glows_.end()) return found->second;
    const std::string id = NewId("g");
    defs_ += "<radialGradient id=\"" + id + "\"><stop offset=\"0\" stop-color=\"" + colour +
             "\" stop-opacity=\"1\"/><stop offset=\"" + Num(std::max(core, 0.01)) + "\" stop-color=\"" + colour +
             "\" stop-opacity=\"" + Num(core > 0 ? 0.85 : 1) + "\"/><stop offset=\"1\" stop-color=\"" + colour +
             "\" stop-opacity=\"0\"/></radialGradient>";
    glows_[key] = id;
    return id;
  }

  int cols_, rows_, w_, h_;
  std::string defs_, body_;
  std::map<std::string, std::string> glows_;
  std::map<int, std::string> cells_;
  int current_ = 0;
  std::vector<M> stack_{{1, 0, 0, 1}};
  int ids_ = 0;
  bool inCell_ = false;
};

inline bool WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  FILE* file = std::fopen(path.string().c_str(), "wb");
  if (!file) {
    std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
    return false;
  }
  bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && ok;
}

}  // namespace svgkit
