/*
 * Evaluates a formula written in a subset of Python's expressions to a number or a text.
 * evaluate() has tokenize() cut the formula into tokens, and an Evaluator then works out the value
 * while it parses, with one method for each level of precedence, from ternary(), the loosest, down
 * to primary(), which asks the lookups for settings. These methods share a position in the tokens
 * and a flag that the first failure clears for good, so a value counts only once run() has checked
 * the flag and found the end of the tokens. namesIn() stands apart and scans the raw text.
 */
#include "slicing/launcher/SettingFormula.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

// Number tokens use the number field, the other kinds the text. Text is a quoted string without
// its quotes, kept apart from Name so that 'if' in quotes is not taken for the keyword.
struct Token
{
    enum Kind { End, Number, Text, Name, Op } kind = End;
    QString text;
    double number = 0;
};

// False on a character that starts no token, an unclosed quote or a malformed number; the list
// then holds only the tokens before it.
bool tokenize(const QString& s, QList<Token>* tokens)
{
    int i = 0;
    const int n = s.size();
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
        } else if (c.isDigit() || (c == '.' && i + 1 < n && s[i + 1].isDigit())) {
            int j = i;
            while (j < n && (s[j].isDigit() || s[j] == '.'))
                ++j;
            if (j < n && (s[j] == 'e' || s[j] == 'E')) {
                // The "e" belongs to the number only when digits follow it, with or without a
                // sign. In "1else" none do, so the number ends at 1 and "else" becomes a name.
                int k = j + 1;
                if (k < n && (s[k] == '+' || s[k] == '-'))
                    ++k;
                if (k < n && s[k].isDigit()) {
                    j = k;
                    while (j < n && s[j].isDigit())
                        ++j;
                }
            }
            Token t;
            t.kind = Token::Number;
            bool ok = false;
            t.number = s.mid(i, j - i).toDouble(&ok);
            if (!ok)
                return false;
            tokens->append(t);
            i = j;
        } else if (c == '\'' || c == '"') {
            // There are no escapes: the text ends at the next quote of the same kind, and a
            // backslash is an ordinary character.
            const int j = s.indexOf(c, i + 1);
            if (j < 0)
                return false;
            Token t;
            t.kind = Token::Text;
            t.text = s.mid(i + 1, j - i - 1);
            tokens->append(t);
            i = j + 1;
        } else if (c.isLetter() || c == '_') {
            // Dots are part of a name, which makes "math.pi" a single token.
            int j = i;
            while (j < n && (s[j].isLetterOrNumber() || s[j] == '_' || s[j] == '.'))
                ++j;
            Token t;
            t.kind = Token::Name;
            t.text = s.mid(i, j - i);
            tokens->append(t);
            i = j;
        } else {
            // The two-character operators come first: otherwise "<=" would match "<" and leave a
            // "=", which is no operator, and "**" would become two "*".
            static const char* const ops[] = {"**", "//", "==", "!=", "<=", ">=", "+", "-", "*",
                                              "/",  "%",  "<",  ">",  "(",  ")",  ",", "[", "]"};
            bool found = false;
            for (const char* op : ops) {
                const QLatin1String o(op);
                if (s.midRef(i, o.size()) == o) {
                    Token t;
                    t.kind = Token::Op;
                    t.text = o;
                    tokens->append(t);
                    i += o.size();
                    found = true;
                    break;
                }
            }
            if (!found)
                return false;
        }
    }
    // The End token gives peek() something to return after the last real token. No method steps
    // past it, so m_pos stays inside the list; an empty formula is this token alone and fails in
    // primary().
    tokens->append(Token());
    return true;
}

// Python's round(): halves to even, optionally to a number of decimals.
double pyRound(double v, int digits)
{
    // The default rounding mode of nearbyint() takes halves to even: 2.5 gives 2, and 0.125 with 2
    // digits becomes 12.5, then 12, then 0.12. Negative digits round to tens or hundreds: 1234
    // with -2 gives 1200.
    const double scale = std::pow(10.0, digits);
    return std::nearbyint(v * scale) / scale;
}

class Evaluator
{
public:
    Evaluator(const QList<Token>& tokens, const SettingFormula::Lookup& lookup,
              const SettingFormula::ExtruderLookup& extruderLookup)
        : m_tokens(tokens), m_lookup(lookup), m_extruderLookup(extruderLookup)
    {}

    // Tokens left over are a failure too, as in "1 2". The result is written in either case and
    // means something only when this returns true.
    bool run(FormulaValue* result)
    {
        *result = ternary();
        return m_ok && peek().kind == Token::End;
    }

private:
    const Token& peek() const { return m_tokens[m_pos]; }
    bool isOp(const char* op) const { return peek().kind == Token::Op && peek().text == QLatin1String(op); }
    bool isWord(const char* w) const { return peek().kind == Token::Name && peek().text == QLatin1String(w); }
    // Steps over the token when it is this operator or this word. A Text token matches neither.
    bool accept(const char* op)
    {
        if (isOp(op) || isWord(op)) {
            ++m_pos;
            return true;
        }
        return false;
    }
    // Nothing is thrown: the callers go on with an empty value, and their loops stop when they see
    // m_ok cleared.
    FormulaValue fail()
    {
        m_ok = false;
        return {};
    }
    void expect(const char* op)
    {
        if (!accept(op))
            m_ok = false;
    }

    // Reads "a if c else b". Both branches are evaluated, since parsing and evaluating are one
    // step, so a setting that cannot be looked up fails the formula even in the branch not chosen.
    // The recursion after "else" allows chains: "1 if False else 2 if True else 3" gives 2.
    FormulaValue ternary()
    {
        FormulaValue value = orExpr();
        if (m_ok && accept("if")) {
            const FormulaValue condition = orExpr();
            expect("else");
            const FormulaValue other = ternary();
            return condition.truth() ? value : other;
        }
        return value;
    }
    // Gives one of the operands, not a truth value, as Python does: "0 or 5" is 5. The right side
    // is parsed even when the left decides, because its tokens must be passed; a failure in it
    // counts.
    FormulaValue orExpr()
    {
        FormulaValue v = andExpr();
        while (m_ok && accept("or")) {
            const FormulaValue r = andExpr();
            if (!v.truth())
                v = r;
        }
        return v;
    }
    // The counterpart of orExpr(), one level tighter: "2 and 3" is 3 and "0 and 3" stays 0.
    FormulaValue andExpr()
    {
        FormulaValue v = notExpr();
        while (m_ok && accept("and")) {
            const FormulaValue r = notExpr();
            if (v.truth())
                v = r;
        }
        return v;
    }
    // Sits above comparison(), so "not a == b" negates the whole comparison.
    FormulaValue notExpr()
    {
        if (accept("not"))
            return FormulaValue::fromNumber(notExpr().truth() ? 0 : 1);
        return comparison();
    }
    FormulaValue comparison()
    {
        FormulaValue left = arith();
        static const char* const ops[] = {"==", "!=", "<=", ">=", "<", ">"};
        for (;;) {
            const char* op = nullptr;
            for (const char* o : ops) {
                if (isOp(o)) {
                    op = o;
                    break;
                }
            }
            if (!op || !m_ok)
                return left;
            ++m_pos;
            const FormulaValue right = arith();
            bool r;
            const QLatin1String o(op);
            // A text and a number are never equal, so "==" gives 0 and "!=" gives 1 for them. An
            // order between values of which one is a text fails.
            if (left.isText || right.isText) {
                if (o == QLatin1String("=="))
                    r = left.isText == right.isText && left.text == right.text;
                else if (o == QLatin1String("!="))
                    r = !(left.isText == right.isText && left.text == right.text);
                else
                    return fail();
            } else {
                const double a = left.number, b = right.number;
                r = o == QLatin1String("==")   ? a == b
                    : o == QLatin1String("!=") ? a != b
                    : o == QLatin1String("<=") ? a <= b
                    : o == QLatin1String(">=") ? a >= b
                    : o == QLatin1String("<")  ? a < b
                                               : a > b;
            }
            left = FormulaValue::fromNumber(r ? 1 : 0);
        }
    }
    // Loops instead of recursing on the right, which groups from the left: "7 - 2 - 1" is 5, then
    // 4. Two texts can be joined with "+"; a text in any other sum or difference fails.
    FormulaValue arith()
    {
        FormulaValue v = term();
        for (;;) {
            const bool plus = isOp("+");
            if (!m_ok || (!plus && !isOp("-")))
                return v;
            ++m_pos;
            const FormulaValue r = term();
            if (plus && v.isText && r.isText) {
                v = FormulaValue::fromText(v.text + r.text);
                continue;
            }
            if (v.isText || r.isText)
                return fail();
            v.number = plus ? v.number + r.number : v.number - r.number;
        }
    }
    FormulaValue term()
    {
        FormulaValue v = unary();
        for (;;) {
            const char* op = isOp("*") ? "*" : isOp("/") ? "/" : isOp("//") ? "//" : isOp("%") ? "%" : nullptr;
            if (!op || !m_ok)
                return v;
            ++m_pos;
            const FormulaValue r = unary();
            if (v.isText || r.isText)
                return fail();
            // "//" and "%" round down, not towards zero, as in Python: -7 // 3 is -3, and -7 % 3
            // is -7 - 3 * -3 = 2, where fmod() would give -1.
            const QLatin1String o(op);
            const double a = v.number, b = r.number;
            // Division by zero gives a non-finite value; an entry that ends
            // with one is dropped by the caller.
            if (o == QLatin1String("*"))
                v.number = a * b;
            else if (o == QLatin1String("/"))
                v.number = a / b;
            else if (o == QLatin1String("//"))
                v.number = std::floor(a / b);
            else
                v.number = b == 0 ? NAN : a - b * std::floor(a / b);
        }
    }
    // The sign is taken before the power, so "-2 ** 2" is -4. The exponent is read by unary()
    // again, which allows "2 ** -1" and groups powers from the right: "2 ** 3 ** 2" is 2 ** 9 =
    // 512.
    FormulaValue unary()
    {
        if (accept("-")) {
            FormulaValue v = unary();
            if (v.isText)
                return fail();
            v.number = -v.number;
            return v;
        }
        if (accept("+"))
            return unary();
        FormulaValue base = primary();
        if (m_ok && accept("**")) {
            const FormulaValue e = unary();
            if (base.isText || e.isText)
                return fail();
            base.number = std::pow(base.number, e.number);
        }
        return base;
    }
    // Expects the opening parenthesis to be consumed already and consumes the closing one. After a
    // failure the list may be incomplete, and the caller must check m_ok before using it.
    QList<FormulaValue> callArguments()
    {
        QList<FormulaValue> args;
        if (accept(")"))
            return args;
        for (;;) {
            args.append(ternary());
            if (!m_ok || accept(")"))
                return args;
            expect(",");
            if (!m_ok)
                return args;
        }
    }
    // A function is chosen by its name together with the number and kinds of its arguments;
    // whatever matches no case fails at the end.
    FormulaValue call(const QString& name, const QList<FormulaValue>& args)
    {
        const auto number = [&](int i) { return args[i].number; };
        // Also true for an empty list, so max and min test for that before they read the first
        // argument.
        const bool numeric = std::all_of(args.begin(), args.end(), [](const FormulaValue& a) { return !a.isText; });
        if ((name == "max" || name == "min") && !args.isEmpty() && numeric) {
            double r = number(0);
            for (const FormulaValue& a : args)
                r = name == "max" ? std::max(r, a.number) : std::min(r, a.number);
            return FormulaValue::fromNumber(r);
        }
        if (args.size() == 1 && numeric) {
            const double x = number(0);
            if (name == "abs")
                return FormulaValue::fromNumber(std::fabs(x));
            if (name == "round")
                return FormulaValue::fromNumber(pyRound(x, 0));
            // Cuts towards zero, unlike math.floor: -2.7 gives -2.
            if (name == "int")
                return FormulaValue::fromNumber(std::trunc(x));
            if (name == "float")
                return FormulaValue::fromNumber(x);
            if (name == "math.ceil")
                return FormulaValue::fromNumber(std::ceil(x));
            if (name == "math.floor")
                return FormulaValue::fromNumber(std::floor(x));
            if (name == "math.sqrt")
                return FormulaValue::fromNumber(std::sqrt(x));
            if (name == "math.tan")
                return FormulaValue::fromNumber(std::tan(x));
            if (name == "math.radians")
                return FormulaValue::fromNumber(x * M_PI / 180.0);
        }
        if (name == "round" && args.size() == 2 && numeric)
            return FormulaValue::fromNumber(pyRound(number(0), static_cast<int>(number(1))));
        // Text with decimals is accepted and cut as well: ' 3.7 ' gives 3.
        if (name == "int" && args.size() == 1 && args[0].isText) {
            bool ok = false;
            const double v = args[0].text.trimmed().toDouble(&ok);
            return ok ? FormulaValue::fromNumber(std::trunc(v)) : fail();
        }
        // This is a text, so it equals '0' in a comparison but must go through int() before it is
        // added to a number.
        if (name == "defaultExtruderPosition" && args.isEmpty())
            return FormulaValue::fromText(QStringLiteral("0"));
        // The key comes quoted and takes the same path as a bare name in primary().
        if (name == "resolveOrValue" && args.size() == 1 && args[0].isText)
            return lookup(args[0].text);
        if (name == "extruderValue" && args.size() == 2 && !args[0].isText && args[1].isText) {
            FormulaValue v;
            if (!m_extruderLookup(static_cast<int>(args[0].number), args[1].text, &v))
                return fail();
            return v;
        }
        return fail();
    }
    // A key the caller's function does not give a value for fails the whole formula; there is no
    // default.
    FormulaValue lookup(const QString& key)
    {
        FormulaValue v;
        if (!m_lookup(key, &v))
            return fail();
        return v;
    }
    FormulaValue primary()
    {
        const Token t = peek();
        if (t.kind == Token::Number) {
            ++m_pos;
            return FormulaValue::fromNumber(t.number);
        }
        if (t.kind == Token::Text) {
            ++m_pos;
            return FormulaValue::fromText(t.text);
        }
        if (accept("(")) {
            const FormulaValue v = ternary();
            expect(")");
            return v;
        }
        if (t.kind == Token::Name) {
            ++m_pos;
            if (t.text == "True")
                return FormulaValue::fromNumber(1);
            if (t.text == "False")
                return FormulaValue::fromNumber(0);
            if (t.text == "math.pi")
                return FormulaValue::fromNumber(M_PI);
            // Where a value is expected, these words must not reach the lookup as setting names.
            // After a value, as in "a in b", no method takes the word, and run() finds it left
            // over.
            static const QStringList keywords = {"if", "else", "and", "or", "not", "in", "for", "None", "lambda"};
            if (keywords.contains(t.text))
                return fail();
            if (accept("(")) {
                const QList<FormulaValue> args = callArguments();
                return m_ok ? call(t.text, args) : FormulaValue();
            }
            // Of the dotted names, only math.pi stands without a call; the others fail here
            // without a lookup.
            if (t.text.contains('.'))
                return fail();
            return lookup(t.text);
        }
        return fail();
    }

    // References, not copies: the tokens and both lookups must outlive the evaluator, as they do
    // in evaluate().
    const QList<Token>& m_tokens;
    const SettingFormula::Lookup& m_lookup;
    const SettingFormula::ExtruderLookup& m_extruderLookup;
    int m_pos = 0;
    bool m_ok = true;
};

} // namespace

// False when the formula cannot be split, parsed or looked up. True does not mean a finite number:
// "1 / 0" succeeds with infinity, so the caller has to test the result.
bool SettingFormula::evaluate(const QString& formula, const Lookup& lookup, const ExtruderLookup& extruderLookup,
                              FormulaValue* result)
{
    QList<Token> tokens;
    if (!tokenize(formula, &tokens))
        return false;
    Evaluator evaluator(tokens, lookup, extruderLookup);
    return evaluator.run(result);
}

QStringList SettingFormula::namesIn(const QString& formula)
{
    // Matches more than settings: keywords, function names, the parts of dotted names and words in
    // quotes, which is how the key in resolveOrValue('x') is found. "math.pi * a if a > 0 else
    // 'b'" gives math, pi, a, if, else, b, in order of first appearance and each once.
    static const QRegularExpression word(QStringLiteral("[A-Za-z_][A-Za-z_0-9]*"));
    QStringList names;
    auto it = word.globalMatch(formula);
    while (it.hasNext()) {
        const QString name = it.next().captured();
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}
