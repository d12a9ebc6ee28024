// One pass over the page with a stack of open elements, as a browser keeps one,
// but simple: the few implied ends of HTML that ordinary pages rely on, and an
// end tag that closes whatever was opened inside its element.
#include "settings/Guide_Html.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace orbivar {

namespace {

template <typename Names>
bool is_one_of(std::string_view name, const Names& names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool is_one_of(std::string_view name, std::initializer_list<std::string_view> names) {
  return is_one_of<std::initializer_list<std::string_view>>(name, names);
}

bool is_void(std::string_view name) {
  return is_one_of(name, {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "param", "source",
                          "track", "wbr"});
}

bool is_inline(std::string_view name) {
  return is_one_of(name, {"a", "abbr", "b",    "big",   "cite", "code",   "dfn",    "em",  "font", "i",  "kbd", "nobr",
                          "q", "s",    "samp", "small", "span", "strike", "strong", "sub", "sup",  "tt", "u",   "var"});
}

bool is_table_part(std::string_view name) {
  return is_one_of(name, {"caption", "colgroup", "tbody", "td", "tfoot", "th", "thead", "tr"});
}

// A block that ends an open paragraph, as in HTML.
bool ends_paragraph(std::string_view name) {
  return is_one_of(name, {"address", "blockquote", "center", "div", "dl", "h1", "h2", "h3", "h4", "h5", "h6", "hr",
                          "ol", "p", "pre", "table", "ul"});
}

// Which open elements a start tag closes, looking down the stack no further
// than the first of `stops`.
struct Implied_End {
  std::string_view opening;
  std::vector<std::string_view> closes, stops;
};

const std::vector<Implied_End>& implied_ends() {
  static const std::vector<Implied_End> ends = {
      {"li", {"li"}, {"ul", "ol", "table", "td", "th"}},
      {"dt", {"dt", "dd"}, {"dl", "table", "td", "th"}},
      {"dd", {"dt", "dd"}, {"dl", "table", "td", "th"}},
      {"tr", {"tr"}, {"table", "thead", "tbody", "tfoot"}},
      {"td", {"td", "th"}, {"tr", "table"}},
      {"th", {"td", "th"}, {"tr", "table"}},
      {"thead", {"thead", "tbody", "tfoot"}, {"table"}},
      {"tbody", {"thead", "tbody", "tfoot"}, {"table"}},
      {"tfoot", {"thead", "tbody", "tfoot"}, {"table"}},
  };
  return ends;
}

// How far down the stack an implied end looks: enough for any sane page, and it
// keeps a page of thousands of open tags linear.
constexpr std::size_t Implied_End_Reach = 64;

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool is_name_char(char c) { return is_letter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == ':'; }

struct Tag {
  std::string name;        // lower case
  std::string attributes;  // written anew: ` name="value"` each
  bool closing = false, self_closing = false;
  std::size_t end = 0;  // just past the '>'
};

void append_quoted(std::string& out, std::string_view value) {
  out += "=\"";
  for (const char c : value) {
    if (c == '"')
      out += "&quot;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  out += '"';
}

// Reads the tag whose name starts at `at`; a quote runs to its partner, so a
// '>' inside a value does not end the tag.
Tag read_tag(std::string_view html, std::size_t at, bool closing) {
  Tag tag;
  tag.closing = closing;
  std::size_t i = at;
  while (i < html.size() && is_name_char(html[i])) tag.name += lower(html[i++]);
  while (i < html.size()) {
    const char c = html[i];
    if (c == '>') {
      ++i;
      break;
    }
    if (is_space(c) || c == '/') {
      tag.self_closing = c == '/';
      ++i;
      continue;
    }
    tag.self_closing = false;
    const std::size_t name_start = i;
    while (i < html.size() && !is_space(html[i]) && html[i] != '=' && html[i] != '>' && html[i] != '/') ++i;
    std::string_view name = html.substr(name_start, i - name_start);
    if (name.empty()) name = html.substr(i++, 1);  // a stray '=': step over it
    const bool named = std::all_of(name.begin(), name.end(), is_name_char);
    std::size_t look = i;
    while (look < html.size() && is_space(html[look])) ++look;
    std::string_view value;
    bool has_value = false;
    if (look < html.size() && html[look] == '=') {
      has_value = true;
      i = look + 1;
      while (i < html.size() && is_space(html[i])) ++i;
      if (i < html.size() && (html[i] == '"' || html[i] == '\'')) {
        const char quote = html[i];
        const std::size_t close = html.find(quote, i + 1);
        const std::size_t stop = close == std::string_view::npos ? html.size() : close;
        value = html.substr(i + 1, stop - i - 1);
        i = close == std::string_view::npos ? html.size() : close + 1;
      } else {
        const std::size_t start = i;
        while (i < html.size() && !is_space(html[i]) && html[i] != '>') ++i;
        value = html.substr(start, i - start);
      }
    }
    if (!named || closing) continue;
    tag.attributes += ' ';
    for (const char n : name) tag.attributes += lower(n);
    if (has_value) append_quoted(tag.attributes, value);
  }
  tag.end = i;
  return tag;
}

// Where "</name" begins from `from` on, whatever the letter case; the end when it never does.
std::size_t find_end_tag(std::string_view html, std::size_t from, std::string_view name) {
  for (std::size_t i = html.find("</", from); i != std::string_view::npos; i = html.find("</", i + 2)) {
    const std::string_view candidate = html.substr(i + 2, name.size());
    if (candidate.size() == name.size() &&
        std::equal(candidate.begin(), candidate.end(), name.begin(), [](char a, char b) { return lower(a) == b; }))
      return i;
  }
  return html.size();
}

// Where a page has more tag names than we number, the rest are taken as this.
const std::string Spare_Name = "span";

class Bounder {
 public:
  explicit Bounder(Html_Bounds bounds) : bounds_(bounds) { intern(Spare_Name); }

  Bounded_Html run(std::string_view html) {
    out_.html.reserve(html.size() + html.size() / 8);
    std::size_t i = 0;
    while (i < html.size()) {
      const std::size_t lt = html.find('<', i);
      out_.html.append(html.substr(i, (lt == std::string_view::npos ? html.size() : lt) - i));
      if (lt == std::string_view::npos) break;
      i = markup(html, lt);
    }
    while (!stack_.empty()) pop();
    return std::move(out_);
  }

 private:
  struct Open {
    std::uint16_t name;
    bool kept;
  };

  // Handles the markup at `lt`; returns where the text goes on.
  std::size_t markup(std::string_view html, std::size_t lt) {
    const std::string_view rest = html.substr(lt);
    if (rest.substr(0, 4) == "<!--") {
      const std::size_t end = html.find("-->", lt + 4);
      return end == std::string_view::npos ? html.size() : end + 3;
    }
    const char next = rest.size() > 1 ? rest[1] : '\0';
    if (next == '!' || next == '?') {
      const std::size_t end = html.find('>', lt);
      return end == std::string_view::npos ? html.size() : end + 1;
    }
    const bool closing = next == '/';
    const std::size_t name_at = lt + 1 + (closing ? 1 : 0);
    if (name_at >= html.size() || !is_letter(html[name_at])) {
      out_.html += "&lt;";
      return lt + 1;
    }
    const Tag tag = read_tag(html, name_at, closing);
    if (tag.closing) {
      close(tag.name);
      return tag.end;
    }
    if (tag.name == "script") {
      const std::size_t end = find_end_tag(html, tag.end, "script");
      return end == html.size() ? end : read_tag(html, end + 2, true).end;
    }
    if (tag.name == "img" && ++pictures_ > bounds_.pictures) {
      out_.pictures_cut = true;
      return tag.end;
    }
    if (is_void(tag.name)) {
      // Written closed: the viewer takes many of these for containers otherwise.
      out_.html += '<' + tag.name + tag.attributes + " />";
      return tag.end;
    }
    open(tag);
    if (tag.name == "style" || tag.name == "title" || tag.name == "textarea") {
      // Text only up to its end tag; a '<' in it must not start a tag for the viewer.
      const std::size_t end = find_end_tag(html, tag.end, tag.name);
      if (stack_.back().kept)
        for (const char c : html.substr(tag.end, end - tag.end)) {
          if (c == '<')
            out_.html += tag.name == "style" ? " " : "&lt;";
          else
            out_.html += c;
        }
      close(tag.name);
      return end == html.size() ? end : read_tag(html, end + 2, true).end;
    }
    if (tag.self_closing) close(tag.name);
    return tag.end;
  }

  void open(const Tag& tag) {
    // Known by the name it is closed by, should that be the spare one.
    const std::uint16_t id = intern(tag.name);
    const std::string name = names_[id];
    end_implied(name);
    const bool table = name == "table";
    bool kept = depth_ < bounds_.depth && (!table || tables_ < bounds_.table_depth);
    // The rows and cells of a table left out go with it.
    if (is_table_part(name) && !table_kept_.empty() && !table_kept_.back()) kept = false;
    stack_.push_back({id, kept});
    ++on_stack_[id];
    if (table) table_kept_.push_back(kept);
    if (!kept) {
      out_.cut = true;
      return;
    }
    ++depth_;
    tables_ += table ? 1 : 0;
    out_.html += '<' + name + tag.attributes + '>';
  }

  void end_implied(const std::string& name) {
    if (ends_paragraph(name)) {
      for (std::size_t k = stack_.size(), seen = 0; k > 0 && seen < Implied_End_Reach; --k, ++seen) {
        const std::string& open_name = names_[stack_[k - 1].name];
        if (open_name == "p") {
          pop_through(k - 1);
          break;
        }
        if (!is_inline(open_name)) break;
      }
    }
    for (const Implied_End& rule : implied_ends()) {
      if (rule.opening != name) continue;
      for (std::size_t k = stack_.size(), seen = 0; k > 0 && seen < Implied_End_Reach; --k, ++seen) {
        const std::string& open_name = names_[stack_[k - 1].name];
        if (is_one_of(open_name, rule.closes)) {
          pop_through(k - 1);
          break;
        }
        if (is_one_of(open_name, rule.stops)) break;
      }
    }
  }

  // An end tag closes the innermost element of its name and all opened inside
  // it; one with nothing of its name open is dropped.
  void close(const std::string& name) {
    const auto known = ids_.find(name);
    if (known == ids_.end() && !numbers_full()) return;
    const std::uint16_t id = known == ids_.end() ? ids_.at(Spare_Name) : known->second;
    if (on_stack_[id] == 0) return;
    std::size_t k = stack_.size();
    while (stack_[k - 1].name != id) --k;
    pop_through(k - 1);
  }

  void pop_through(std::size_t index) {
    while (stack_.size() > index) pop();
  }

  void pop() {
    const Open top = stack_.back();
    stack_.pop_back();
    --on_stack_[top.name];
    const bool table = names_[top.name] == "table";
    if (table) table_kept_.pop_back();
    if (!top.kept) return;
    --depth_;
    tables_ -= table ? 1 : 0;
    out_.html += "</" + names_[top.name] + '>';
  }

  bool numbers_full() const { return names_.size() >= 0xffff; }

  // Tag names as small numbers, so a page of a million open tags stays small.
  std::uint16_t intern(const std::string& name) {
    const auto found = ids_.find(name);
    if (found != ids_.end()) return found->second;
    if (numbers_full()) return ids_.at(Spare_Name);  // a page of that many names is no guide
    const auto id = static_cast<std::uint16_t>(names_.size());
    names_.push_back(name);
    on_stack_.push_back(0);
    ids_.emplace(name, id);
    return id;
  }

  const Html_Bounds bounds_;
  int depth_ = 0, tables_ = 0;  // of the elements kept
  int pictures_ = 0;
  std::vector<Open> stack_;
  std::vector<bool> table_kept_;
  std::vector<std::string> names_;
  std::vector<std::size_t> on_stack_;
  std::unordered_map<std::string, std::uint16_t> ids_;
  Bounded_Html out_;
};

}  // namespace

Bounded_Html Bound_Html_Nesting(std::string_view html, Html_Bounds bounds) { return Bounder(bounds).run(html); }

}  // namespace orbivar
