/*
 * Computes the value of an arithmetic expression while reading it once from left to right. Each
 * level asks the next tighter one for its operands, from sums through products, signs and powers
 * down to numbers and parentheses, which start again at sums. All consume the same remaining text,
 * and the first error empties it so that the whole descent winds up quickly.
 */
#include "core/arithmetic.hpp"

#include "base/numbers.hpp"
#include "platform/log.hpp"

#include <cmath>
#include <fmt/format.h>

namespace torva {
namespace {

/// Recursive descent, one function for each level of binding.
class Evaluator {
public:
    explicit Evaluator(std::string_view text) : rest_(text) {}

    double evaluate() {
        const double value = sum();
        // Leftover text is an error too: "1)2" stops at the parenthesis and gives 0.
        return wellFormed_ && rest_.empty() ? value : 0;
    }

private:
    static constexpr int deepestNesting = 200;

    double sum() {
        // Folds from the left, so 8-3-2 is 3.
        for (double value = product();;) {
            if (take('+'))
                value += product();
            else if (take('-'))
                value -= product();
            else
                return value;
        }
    }

    double product() {
        for (double value = signedPower();;) {
            if (take('*'))
                value *= signedPower();
            else if (take('/'))
                value /= signedPower();
            else
                return value;
        }
    }

    double signedPower() {
        // Parentheses, signs and exponents all come back through here, so this one counter bounds
        // the recursion.
        if (depth_ == deepestNesting) return fail();
        ++depth_;
        // The sign binds less tightly than the power: -2^2 is -4.
        const double value = take('-') ? -signedPower() : power();
        --depth_;
        return value;
    }

    double power() {
        const double base = operand();
        // The exponent is read by the level above, which allows 2^-1 and groups from the right:
        // 2^3^2 is 2^9 = 512.
        return take('^') ? std::pow(base, signedPower()) : base;
    }

    double operand() {
        if (take('(')) {
            const double value = sum();
            return take(')') ? value : fail();
        }
        const std::string_view digits = rest_.substr(0, rest_.find_first_not_of("0123456789."));
        rest_.remove_prefix(digits.size());
        const auto number = parseNumber(digits);
        return number ? *number : fail();
    }

    bool take(char symbol) {
        if (!rest_.starts_with(symbol)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    double fail() {
        wellFormed_ = false;
        // With nothing left, `take` finds no more symbols and the loops above end.
        rest_ = {};
        return 0;
    }

    std::string_view rest_;
    int depth_ = 0;
    bool wellFormed_ = true;
};

} // namespace

std::optional<double> getMathsValue(std::string_view expression) {
    if (expression.empty()) return std::nullopt;
    // Spaces are not among the accepted characters, so "1 + 2" is logged and gives 0.
    if (expression.find_first_not_of("0123456789.+-*/()^") == std::string_view::npos)
        return Evaluator(expression).evaluate();
    print(fmt::format("error! Multinomial: {} have illegal char.", expression));
    return 0;
}

} // namespace torva
