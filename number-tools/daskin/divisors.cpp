#include "divisors.h"

#include "forms/numbers.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace daskin {

WholeReading readWhole(const QString &text)
{
    const forms::ScannedNumber scanned = forms::scanNumber(text);
    WholeReading r;
    r.number = !scanned.whole.isEmpty() || !scanned.fraction.isEmpty();
    r.negative = scanned.negative;
    for (QChar digit : scanned.whole) {
        r.whole = r.whole * 10 + std::uint64_t(digit.unicode() - u'0');
        if (r.whole > std::uint64_t(LargestSearched)) {
            r.tooLarge = true;
            r.whole = 0;
            break;
        }
    }
    r.fraction = std::any_of(scanned.fraction.cbegin(), scanned.fraction.cend(),
                             [](QChar digit) { return digit != QLatin1Char('0'); });
    return r;
}

std::optional<std::int64_t> numberToSearch(const QString &text)
{
    const WholeReading r = readWhole(text);
    if (!r.number || r.negative || r.tooLarge || r.fraction || r.whole == 0)
        return std::nullopt;
    return std::int64_t(r.whole);
}

namespace {

using u64 = std::uint64_t;
__extension__ typedef unsigned __int128 u128;

// Factors below this are found by trial division, larger ones by the tests below.
constexpr u64 SmallPrimesEnd = 1000;

u64 mulMod(u64 a, u64 b, u64 m) { return u64(u128(a) * b % m); }

u64 powMod(u64 base, u64 exp, u64 m)
{
    u64 result = 1;
    base %= m;
    while (exp > 0) {
        if (exp & 1)
            result = mulMod(result, base, m);
        base = mulMod(base, base, m);
        exp >>= 1;
    }
    return result;
}

// Miller-Rabin with the first twelve primes as bases: exact for every 64-bit n.
bool isPrime(u64 n)
{
    constexpr u64 Bases[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    if (n < 2)
        return false;
    for (u64 p : Bases)
        if (n % p == 0)
            return n == p;
    u64 d = n - 1;
    int s = 0;
    while ((d & 1) == 0) {
        d >>= 1;
        ++s;
    }
    for (u64 a : Bases) {
        u64 x = powMod(a, d, n);
        if (x == 1 || x == n - 1)
            continue;
        bool composite = true;
        for (int r = 1; r < s && composite; ++r) {
            x = mulMod(x, x, n);
            composite = x != n - 1;
        }
        if (composite)
            return false;
    }
    return true;
}

// A factor of the odd composite n, 1 < factor < n, by Brent's variant of
// Pollard's rho on x -> x² + c, c = 1, 2, 3, ... until one splits n.
u64 splitComposite(u64 n)
{
    constexpr u64 Batch = 128;
    for (u64 c = 1;; ++c) {
        const auto step = [n, c](u64 x) { return (mulMod(x, x, n) + c) % n; };
        u64 y = 2, x = 2, saved = 2, product = 1, g = 1;
        for (u64 length = 1; g == 1; length <<= 1) {
            x = y;
            for (u64 i = 0; i < length; ++i)
                y = step(y);
            for (u64 done = 0; done < length && g == 1; done += Batch) {
                saved = y;
                const u64 steps = std::min(Batch, length - done);
                for (u64 i = 0; i < steps; ++i) {
                    y = step(y);
                    product = mulMod(product, x > y ? x - y : y - x, n);
                }
                g = std::gcd(product, n);
            }
        }
        if (g == n) { // the batch overshot: go back over it one step at a time
            g = 1;
            while (g == 1) {
                saved = step(saved);
                g = std::gcd(x > saved ? x - saved : saved - x, n);
            }
        }
        if (g != n)
            return g;
    }
}

// Adds the prime factors of n (n > 1, odd) to primes.
void addPrimeFactors(u64 n, std::vector<u64> &primes)
{
    if (isPrime(n)) {
        primes.push_back(n);
        return;
    }
    const u64 f = splitComposite(n);
    addPrimeFactors(f, primes);
    addPrimeFactors(n / f, primes);
}

} // namespace

std::vector<std::int64_t> divisorsOf(std::int64_t n)
{
    if (n < 1)
        return {};
    u64 rest = u64(n);
    std::vector<u64> primes; // with repeats
    for (u64 p = 2; p < SmallPrimesEnd && p * p <= rest; p += p == 2 ? 1 : 2)
        while (rest % p == 0) {
            primes.push_back(p);
            rest /= p;
        }
    if (rest > 1) {
        if (rest < SmallPrimesEnd * SmallPrimesEnd)
            primes.push_back(rest);
        else
            addPrimeFactors(rest, primes);
    }
    std::sort(primes.begin(), primes.end());

    struct PrimePower {
        u64 prime;
        int power;
    };
    std::vector<PrimePower> powers;
    std::size_t count = 1;
    for (std::size_t i = 0; i < primes.size();) {
        PrimePower pp{primes[i], 0};
        for (; i < primes.size() && primes[i] == pp.prime; ++i)
            ++pp.power;
        powers.push_back(pp);
        count *= std::size_t(pp.power) + 1;
    }
    // The higher powers first, while the list is short: each one merges
    // power + 1 sorted runs.
    std::stable_sort(powers.begin(), powers.end(),
                     [](const PrimePower &a, const PrimePower &b) { return a.power > b.power; });

    // The divisors so far, ascending; times p, p², ... each run stays ascending
    // and is merged in.
    std::vector<std::int64_t> divisors{1}, run, merged;
    divisors.reserve(count);
    run.reserve(count);
    merged.reserve(count);
    for (const PrimePower &pp : powers) {
        run = divisors;
        for (int e = 1; e <= pp.power; ++e) {
            for (std::int64_t &d : run)
                d *= std::int64_t(pp.prime);
            merged.clear();
            std::merge(divisors.begin(), divisors.end(), run.begin(), run.end(), std::back_inserter(merged));
            divisors.swap(merged);
        }
    }
    return divisors;
}

QString divisorRun(std::int64_t n)
{
    QString run;
    for (std::int64_t d : divisorsOf(n))
        run += QStringLiteral(" ، ") + QString::number(d);
    return run;
}

} // namespace daskin
