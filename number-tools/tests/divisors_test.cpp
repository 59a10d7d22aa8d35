// Reading the number to search and listing its divisors, exactly.
#include <QTest>

#include "divisors.h"

using namespace daskin;

// Lets std::int64_t be held in a QVariant and used by Qt's meta-type machinery next to the qint64
// test columns.
Q_DECLARE_METATYPE(std::int64_t)

namespace {
// How many divisors n has: the product of (power + 1) over its prime factors.
std::size_t divisorCount(std::int64_t n)
{
    // Trial division that strips each prime as soon as it is found, so a composite p never divides
    // what is left. For n = 12, p = 2 takes out 2² and leaves n = 3 with count = 3. Then 3 > 3 / 3
    // ends the loop, and the leftover 3 doubles count to 6.
    std::size_t count = 1;
    // p <= n / p tests p * p <= n without forming the product. The bound tightens as n shrinks, so
    // a large prime left at the end is caught by the final test instead of by the loop.
    for (std::int64_t p = 2; p <= n / p; ++p) {
        std::size_t power = 0;
        for (; n % p == 0; n /= p)
            ++power;
        // A p that does not divide n has power 0 and multiplies count by 1.
        count *= power + 1;
    }
    // Anything above 1 still left is one prime with power 1, which gives the factor 2. For n = 1
    // the loop never runs and the count stays 1.
    return n > 1 ? count * 2 : count;
}
} // namespace

// Checks readWhole, numberToSearch, divisorsOf and divisorRun against fixed cases and against an
// independent count of divisors.
class DivisorsTest : public QObject {
    Q_OBJECT
private slots:
    void readsTheWholePartExactly_data()
    {
        // Each row gives the text and whether a number was found in it. It then gives the sign,
        // whether the whole part is past the searched range, the whole part read, and whether a
        // non-zero fraction follows the point.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<bool>("tooLarge");
        QTest::addColumn<quint64>("whole");
        QTest::addColumn<bool>("fraction");
        QTest::newRow("plain") << "12" << true << false << false << quint64(12) << false;
        QTest::newRow("letters after") << "12abc" << true << false << false << quint64(12) << false;
        // Blanks are skipped between digits, so " 1 2 " reads as 12.
        QTest::newRow("blanks anywhere") << " 1 2 " << true << false << false << quint64(12) << false;
        QTest::newRow("tab") << "\t12" << true << false << false << quint64(12) << false;
        QTest::newRow("leading zero") << "012" << true << false << false << quint64(12) << false;
        QTest::newRow("plus") << "+12" << true << false << false << quint64(12) << false;
        // The sign is reported apart from the value: whole stays 12 and negative is set.
        QTest::newRow("minus, blank after") << "- 12" << true << true << false << quint64(12) << false;
        QTest::newRow("zero fraction") << "12.0" << true << false << false << quint64(12) << false;
        QTest::newRow("bare point") << "12." << true << false << false << quint64(12) << false;
        QTest::newRow("fraction") << "12.5" << true << false << false << quint64(12) << true;
        // Blanks inside the fraction are skipped too, and the final 1 makes the fraction non-zero.
        QTest::newRow("blank inside the fraction") << "12.0 0 1" << true << false << false << quint64(12) << true;
        QTest::newRow("fraction only") << ".5" << true << false << false << quint64(0) << true;
        // Reading stops at the second point, so only ".0" counts as the fraction, and it is zero.
        QTest::newRow("second point ends it") << "12.0.5" << true << false << false << quint64(12) << false;
        QTest::newRow("empty") << "" << false << false << false << quint64(0) << false;
        QTest::newRow("blanks") << "   " << false << false << false << quint64(0) << false;
        QTest::newRow("point alone") << "." << false << false << false << quint64(0) << false;
        QTest::newRow("letters first") << "abc12" << false << false << false << quint64(0) << false;
        QTest::newRow("two signs") << "+-12" << false << false << false << quint64(0) << false;
        QTest::newRow("Arabic-Indic digits are no number") << "١٢" << false << false << false << quint64(0) << false;
        // Fifteen nines is the largest whole part accepted. Sixteen digits set tooLarge and leave
        // whole at 0.
        QTest::newRow("largest searched") << "999999999999999" << true << false << false << quint64(999999999999999)
                                          << false;
        // Leading zeros do not count toward the digit limit.
        QTest::newRow("many leading zeros") << "0000000000000000000000012" << true << false << false << quint64(12)
                                            << false;
        QTest::newRow("16 digits") << "1000000000000000" << true << false << true << quint64(0) << false;
        // Values past the range a double holds exactly, and past 64 bits, are flagged rather than
        // wrapped or rounded.
        QTest::newRow("past 2^53") << "9007199254740993" << true << false << true << quint64(0) << false;
        QTest::newRow("past 2^64") << "18446744073709551617" << true << false << true << quint64(0) << false;
        QTest::newRow("400 digits") << QString(400, QLatin1Char('9')) << true << false << true << quint64(0) << false;
    }
    void readsTheWholePartExactly()
    {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QFETCH(bool, negative);
        QFETCH(bool, tooLarge);
        QFETCH(quint64, whole);
        QFETCH(bool, fraction);
        const WholeReading r = readWhole(text);
        QCOMPARE(r.number, number);
        QCOMPARE(r.negative, negative);
        QCOMPARE(r.tooLarge, tooLarge);
        // Cast to quint64 so QCOMPARE sees the same type as the column.
        QCOMPARE(quint64(r.whole), whole);
        QCOMPARE(r.fraction, fraction);
    }

    void searchesOnlyWholeNumbersInRange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("searched"); // 0: nothing
        QTest::newRow("12") << "12" << qint64(12);
        QTest::newRow("12.0") << "12.0" << qint64(12);
        QTest::newRow("largest") << "999 999 999 999 999" << qint64(999999999999999);
        // numberToSearch gives no value for zero, so a searched value of 0 can stand for "nothing"
        // in this table.
        QTest::newRow("zero") << "0" << qint64(0);
        QTest::newRow("zero point five") << "0.5" << qint64(0);
        QTest::newRow("negative") << "-12" << qint64(0);
        // Negative zero is refused like any other negative.
        QTest::newRow("negative zero") << "-0" << qint64(0);
        QTest::newRow("fraction") << "12.5" << qint64(0);
        QTest::newRow("one past the largest") << "1000000000000000" << qint64(0);
        QTest::newRow("no number") << "abc" << qint64(0);
    }
    void searchesOnlyWholeNumbersInRange()
    {
        QFETCH(QString, text);
        QFETCH(qint64, searched);
        const auto n = numberToSearch(text);
        // A value must be present exactly when a non-zero result is expected.
        QCOMPARE(n.has_value(), searched != 0);
        if (n)
            QCOMPARE(qint64(*n), searched);
    }

    // Ascending, each dividing n, as many as n has by its factors found here
    // by plain trial division: so every divisor, each once.
    void listsEveryDivisorAscending_data()
    {
        // count is the expected number of divisors. It is checked again against divisorCount.
        QTest::addColumn<qint64>("n");
        QTest::addColumn<int>("count");
        QTest::newRow("1") << qint64(1) << 1;
        QTest::newRow("prime 7") << qint64(7) << 2;
        // 16 = 2⁴, so 4 + 1 = 5 divisors.
        QTest::newRow("square 16") << qint64(16) << 5;
        // 36 = 2²·3², so 3 · 3 = 9 divisors.
        QTest::newRow("square 36") << qint64(36) << 9;
        QTest::newRow("2^16") << qint64(65536) << 17;
        QTest::newRow("2^32") << qint64(4294967296) << 33;
        QTest::newRow("2^49") << qint64(562949953421312) << 50;
        QTest::newRow("3^31") << qint64(617673396283947) << 32;
        QTest::newRow("5^21") << qint64(476837158203125) << 22;
        QTest::newRow("7^17") << qint64(232630513987207) << 18;
        QTest::newRow("2^31 - 1, prime") << qint64(2147483647) << 2;
        // 999999999999 = 3³·7·11·13·37·101·9901, so 4 · 2⁶ = 256 divisors.
        QTest::newRow("999999999999") << qint64(999999999999) << 256;
        QTest::newRow("largest prime searched") << qint64(999999999999989) << 2;
        // 999999999999999 = 3³·31·37·41·271·2906161, so 4 · 2⁵ = 128 divisors.
        QTest::newRow("largest searched") << qint64(999999999999999) << 128;
        QTest::newRow("2 × prime") << qint64(999999999999998) << 4;
        // 720720 = 2⁴·3²·5·7·11·13 has 5·3·2⁴ = 240 divisors, and the extra prime factor doubles
        // that to 480.
        QTest::newRow("720720 × prime") << qint64(999999999638640) << 480;
        QTest::newRow("963761198400") << qint64(963761198400) << 6720;
        QTest::newRow("866421317361600") << qint64(866421317361600) << 26880;
        // Trial division must reach p equal to the square root here. Stopping one short would find
        // no factor and count only 2.
        QTest::newRow("31622743², a prime squared") << qint64(999997874844049) << 3;
        QTest::newRow("31622741 × 31622743, close primes") << qint64(999997811598563) << 4;
        QTest::newRow("10000019 × 99999787") << qint64(999999769995953) << 4;
        QTest::newRow("Carmichael 561") << qint64(561) << 8;
        QTest::newRow("Carmichael 41041") << qint64(41041) << 16;
        // Carmichael numbers pass the Fermat test for every base coprime to them. A divisor list
        // that treated such a test as a proof of primality would miss their factors.
        QTest::newRow("Carmichael 54277 × 108553 × 162829") << qint64(959377262271049) << 8;
        // Passes the strong probable-prime test to every prime base up to 17.
        QTest::newRow("10670053 × 32010157") << qint64(341550071728321) << 4;
    }
    void listsEveryDivisorAscending()
    {
        QFETCH(qint64, n);
        QFETCH(int, count);
        const std::vector<std::int64_t> d = divisorsOf(n);
        QCOMPARE(int(d.size()), count);
        // The length must also agree with the independent prime-factor count.
        QCOMPARE(d.size(), divisorCount(n));
        QCOMPARE(d.front(), std::int64_t(1));
        QCOMPARE(d.back(), std::int64_t(n));
        for (std::size_t k = 0; k < d.size(); ++k) {
            QCOMPARE(n % d[k], std::int64_t(0));
            if (k > 0)
                QVERIFY(d[k - 1] < d[k]);
            // In an ascending list of every divisor, the k-th from each end multiply to n. The
            // product never exceeds n, so it cannot overflow.
            QCOMPARE(d[k] * d[d.size() - 1 - k], std::int64_t(n)); // partners pair up
        }
    }

    void listsTheDivisorsOfEverySmallNumber()
    {
        // Each n up to 3000 is compared with a list built by testing every i from 1 to n.
        for (std::int64_t n = 1; n <= 3000; ++n) {
            std::vector<std::int64_t> plain;
            for (std::int64_t i = 1; i <= n; ++i)
                if (n % i == 0)
                    plain.push_back(i);
            QVERIFY2(divisorsOf(n) == plain, qPrintable(QString::number(n)));
        }
    }

    void writesTheRunBehindSeparators()
    {
        // Each divisor, the first included, is preceded by the separator " ، ".
        QCOMPARE(divisorRun(12), QStringLiteral(" ، 1 ، 2 ، 3 ، 4 ، 6 ، 12"));
        QCOMPARE(divisorRun(1), QStringLiteral(" ، 1"));
        // The largest searched prime has only 1 and itself.
        QCOMPARE(divisorRun(999999999999989), QStringLiteral(" ، 1 ، 999999999999989"));
    }
};

QTEST_MAIN(DivisorsTest)
#include "divisors_test.moc"
