#include "packer/tables/Catalogue.h"

#include <span>

#include "packer/source/Pattern.h"
#include "packer/tables/Expression.h"

namespace kavo::packer {
namespace {

constexpr std::int64_t kLongestRange = 10000;

Value expandValue(const Value& source, const Names& names);

bool isKeyword(const std::string& key) {
    return key == "for" || key == "if" || key == "columns" || key == "rows";
}

// The members of `object` before all other names.
Names withMembers(const Value& object, const Names& outer) {
    return [&](std::string_view name) {
        const Value* member = object.find(name);
        return member ? member : outer(name);
    };
}

// Adds the fields of `source` that `row` lacks. Each sees the fields before it.
void addFields(Value& row, const Value& source, const Names& outer) {
    const Names names = withMembers(row, outer);
    for (const Value& field : source.items()) {
        if (!isKeyword(field.key()) && !row.has(field.key())) row.append(expandValue(field, names), field.key());
    }
}

// An object within a list: one row, or as many as its "for", "rows" and "if" make.
class Rule {
public:
    Rule(const Value& source, Value& list) : m_source(source), m_list(list) {}

    void expand(const Names& names) {
        const Value* loops = m_source.find("for");
        repeat(loops ? split(loops->text(), ',') : std::vector<std::string>(), names);
    }

private:
    // Each loop reads "name in 1..5" or "name in list".
    void repeat(std::span<const std::string> loops, const Names& outer) {
        if (loops.empty()) return addRows(outer);

        const std::size_t in = loops.front().find(" in ");
        const std::vector<std::string> variable = words(loops.front().substr(0, in));
        if (in == std::string::npos || variable.size() != 1) m_source.fail("expected a loop such as \"n in 1..5\"");

        Value range(Value::Kind::List, m_source.where());
        for (const Value& item : itemsOf(loops.front().substr(in + 4), outer, range)) {
            repeat(loops.subspan(1), [&](std::string_view name) { return name == variable[0] ? &item : outer(name); });
        }
    }

    // The numbers of a range are kept in `range`.
    const std::vector<Value>& itemsOf(const std::string& text, const Names& names, Value& range) const {
        const std::size_t dots = text.find("..");
        if (dots == std::string::npos) {
            const Value* list = evaluate(text, names, m_source).value;
            if (!list) m_source.fail("expected a list or a range");
            return list->items();
        }
        const std::int64_t first = evaluate(text.substr(0, dots), names, m_source).integer();
        const std::int64_t last = evaluate(text.substr(dots + 2), names, m_source).integer();
        if (last - first > kLongestRange) m_source.fail("the range is too long");
        for (std::int64_t n = first; n <= last; ++n)
            range.append({Value::Kind::Number, range.where(), std::to_string(n)});
        return range.items();
    }

    void addRows(const Names& names) {
        const Value* rows = m_source.find("rows");
        if (!rows) return addRow({Value::Kind::Object, m_source.where()}, names);
        for (const Value& cells : rows->items()) addRow(namedCells(cells, names), names);
    }

    Value namedCells(const Value& cells, const Names& outer) const {
        if (cells.isObject()) return expandValue(cells, outer);

        const std::vector<std::string> columns = words(m_source.at("columns").text());
        if (cells.items().size() > columns.size()) cells.fail("the row has more cells than there are columns");
        Value row(Value::Kind::Object, cells.where());
        for (const Value& cell : cells.items()) {
            const std::string& column = columns[row.items().size()];
            row.append(expandValue(cell, withMembers(row, outer)), column);
        }
        return row;
    }

    void addRow(Value row, const Names& names) {
        const Value* condition = m_source.find("if");
        if (condition && !evaluate(condition->text(), withMembers(row, names), *condition).integer()) return;
        addFields(row, m_source, names);
        m_list.append(std::move(row));
    }

    const Value& m_source;
    Value& m_list;
};

void addItems(Value& list, const Value& source, const Names& names) {
    for (const Value& item : source.items()) {
        if (item.isObject()) {
            Rule(item, list).expand(names);
        } else {
            list.append(expandValue(item, names));
        }
    }
}

Value expandValue(const Value& source, const Names& names) {
    if (source.isScalar()) return fillIn(source, names);
    Value result(source.kind(), source.where());
    if (source.isList()) {
        addItems(result, source, names);
    } else {
        addFields(result, source, names);
    }
    return result;
}

}  // namespace

void Catalogue::add(const Value& member) {
    if (!member.isList()) member.fail("expected a list");
    m_sources[member.key()].push_back(member);
}

const Value& Catalogue::rows(const std::string& list) {
    const std::scoped_lock lock(m_mutex);
    if (const auto done = m_expanded.find(list); done != m_expanded.end()) return done->second;

    const std::vector<Value>& sources = m_sources[list];
    if (!m_expanding.insert(list).second) sources.front().fail(list + " is made from itself");
    const Names lists = [this](std::string_view name) {
        return m_sources.contains(name) ? &rows(std::string(name)) : nullptr;
    };
    Value result(Value::Kind::List, list);
    try {
        for (const Value& source : sources) addItems(result, source, lists);
    } catch (const SourceError&) {
        // The next table that needs this list meets the same error, and not a false circle.
        m_expanding.erase(list);
        throw;
    }
    m_expanding.erase(list);
    return m_expanded[list] = std::move(result);
}

}  // namespace kavo::packer
