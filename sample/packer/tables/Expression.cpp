/*
 * Evaluates the expressions in table texts in a single pass: the parser computes values as it
 * reads, with no tree in between. `fillIn` cuts the braced parts out of a text and hands each to
 * `evaluate`, which runs a fresh `Evaluator` over it. Inside, control descends from `choice`
 * through `binary` and `selection` to `primary`, and brackets lead back up to `choice`, while
 * `m_rest` shrinks as signs and words are taken. An operand stays a reference until arithmetic
 * asks for its integer, so a plain name can still give a list.
 */
#include "packer/tables/Expression.h"

#include <cctype>

namespace kavo::packer {
namespace {

using Number = std::int64_t;

struct Operator {
    std::string_view sign;
    int precedence;
    Number (*apply)(Number, Number);
    // Marks the operators whose right side must not be zero, which `binary` checks before it calls
    // `apply`.
    bool divides = false;
};

// A sign comes before any shorter one that it starts with.
constexpr Operator kOperators[] = {
    {"||", 1, [](Number a, Number b) -> Number { return a || b; }},
    {"&&", 2, [](Number a, Number b) -> Number { return a && b; }},
    {"==", 3, [](Number a, Number b) -> Number { return a == b; }},
    {"!=", 3, [](Number a, Number b) -> Number { return a != b; }},
    {"<=", 3, [](Number a, Number b) -> Number { return a <= b; }},
    {">=", 3, [](Number a, Number b) -> Number { return a >= b; }},
    {"<", 3, [](Number a, Number b) -> Number { return a < b; }},
    {">", 3, [](Number a, Number b) -> Number { return a > b; }},
    {"+", 4, [](Number a, Number b) { return a + b; }},
    {"-", 4, [](Number a, Number b) { return a - b; }},
    {"*", 5, [](Number a, Number b) { return a * b; }},
    {"/", 5, [](Number a, Number b) { return a / b; }, true},
    {"%", 5, [](Number a, Number b) { return a % b; }, true},
};

class Evaluator {
public:
    Evaluator(std::string_view text, const Names& names, const Value& origin)
        : m_whole(text), m_rest(text), m_names(names), m_origin(origin) {}

    Operand run() {
        const Operand result = choice();
        skipSpaces();
        // Whatever is left was not part of the expression: "1.5" reads as the number 1 and then
        // fails on ".5".
        if (!m_rest.empty()) fail("unexpected \"" + std::string(m_rest) + '"');
        return result;
    }

private:
    // Both branches are evaluated, because reading and computing are one step, so an unknown name
    // in the branch not taken is an error too. The result keeps its reference.
    Operand choice() {
        const Operand condition = binary(1);
        if (!accept("?")) return condition;
        const Operand yes = choice();
        expect(":");
        const Operand no = choice();
        return condition.integer() ? yes : no;
    }

    // Precedence climbing. The right side takes only tighter operators, which makes equal ones
    // group from the left: in "10 - 4 - 3" the first right side is `binary(5)`, giving 4, so
    // `left` becomes 6 and then 3. A single operand comes back untouched, perhaps still a
    // reference.
    Operand binary(int leastPrecedence) {
        Operand left = selection();
        while (const Operator* op = acceptOperator(leastPrecedence)) {
            const Number right = binary(op->precedence + 1).integer();
            if (op->divides && right == 0) fail("division by zero");
            left = {op->apply(left.integer(), right)};
        }
        return left;
    }

    Operand selection() {
        Operand operand = primary();
        while (operand.value) {
            if (accept(".")) {
                operand.value = &operand.value->at(word());
            } else if (accept("[")) {
                operand.value = &itemOf(*operand.value, choice().integer());
                expect("]");
            } else {
                break;
            }
        }
        return operand;
    }

    Operand primary() {
        if (accept("-")) return {-selection().integer()};
        if (accept("(")) {
            const Operand inner = choice();
            expect(")");
            return inner;
        }
        const std::string_view name = word();
        if (std::isdigit(static_cast<unsigned char>(name.front()))) {
            return {Value(Value::Kind::Number, m_origin.where(), std::string(name)).integer()};
        }
        const Value* value = m_names(name);
        if (!value) fail("unknown name \"" + std::string(name) + '"');
        return {.value = value};
    }

    // An index starts over when the list runs out.
    const Value& itemOf(const Value& list, Number index) const {
        // A negative index must be stopped here, since `%` with the unsigned size would turn it
        // into a huge one, and an empty list would mean a remainder by zero. Index 7 in a list of
        // three gives item 1.
        if (list.items().empty() || index < 0) fail("no item " + std::to_string(index));
        return list.items()[index % list.items().size()];
    }

    std::string_view word() {
        skipSpaces();
        std::size_t length = 0;
        while (length < m_rest.size() &&
               (std::isalnum(static_cast<unsigned char>(m_rest[length])) || m_rest[length] == '_'))
            ++length;
        if (length == 0) fail("expected a name or a number");
        const std::string_view result = m_rest.substr(0, length);
        m_rest.remove_prefix(length);
        return result;
    }

    const Operator* acceptOperator(int leastPrecedence) {
        if (m_rest.empty()) return nullptr;
        for (const Operator& op : kOperators) {
            if (op.precedence >= leastPrecedence && accept(op.sign)) return &op;
        }
        return nullptr;
    }

    bool accept(std::string_view sign) {
        skipSpaces();
        if (!m_rest.starts_with(sign)) return false;
        m_rest.remove_prefix(sign.size());
        return true;
    }

    void expect(std::string_view sign) {
        if (!accept(sign)) fail("expected \"" + std::string(sign) + '"');
    }

    void skipSpaces() {
        while (m_rest.starts_with(' ')) m_rest.remove_prefix(1);
    }

    [[noreturn]] void fail(const std::string& message) const {
        m_origin.fail(message + " in \"" + std::string(m_whole) + '"');
    }

    std::string_view m_whole;
    std::string_view m_rest;
    const Names& m_names;
    const Value& m_origin;
};

}  // namespace

Operand evaluate(std::string_view expression, const Names& names, const Value& origin) {
    return Evaluator(expression, names, origin).run();
}

Value fillIn(const Value& text, const Names& names) {
    std::string_view rest = text.text();
    std::string result;
    for (std::size_t open; (open = rest.find('{')) != std::string_view::npos;) {
        const std::size_t close = rest.find('}', open);
        if (close == std::string_view::npos) text.fail("a '{' lacks its '}'");
        const Operand operand = evaluate(rest.substr(open + 1, close - open - 1), names, text);
        // Only a reference that fills the whole text is returned as it is: in "{hero}" the braces
        // are at 0 and 5, and 5 - 0 + 1 is the size 6. A computed number such as "{2 + 3}" goes on
        // and becomes the text "5".
        if (operand.value && close - open + 1 == text.text().size()) return *operand.value;
        result.append(rest.substr(0, open)).append(operand.text());
        // The inserted text goes to `result` and not to `rest`, so braces in it are not expanded
        // again.
        rest.remove_prefix(close + 1);
    }
    return {text.kind(), text.where(), result.append(rest)};
}

}  // namespace kavo::packer
