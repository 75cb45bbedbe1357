/*
 * Translates between the numeric unlock methods of a controller and what an operator sees: a name,
 * or a mode with a set of factors. The table Combinations serves both directions, so a factor
 * method read by ChoiceOfUnlockMethod() and built again by CombineUnlockFactors() keeps its code,
 * except for the second codes that PreferredCode() folds into the usual ones. QueryUnlockSupport()
 * stands beside this: it asks the controller which factors and methods it takes, and answers with
 * the defaults of UnlockSupport when the query fails.
 */
#include "UnlockMethods.h"

#include "changes/Lookups.h"
#include "changes/Timeouts.h"
#include "records/DeviceState.h"

#include <QObject>

#include <algorithm>

using namespace UnlockMethod;

namespace {

/// By code, from 1.
constexpr std::array Names{
    QT_TRANSLATE_NOOP("QObject", "Password"),
    QT_TRANSLATE_NOOP("QObject", "Swipe Card"),
    QT_TRANSLATE_NOOP("QObject", "Card or Password"),
    QT_TRANSLATE_NOOP("QObject", "Card and Password"),
    QT_TRANSLATE_NOOP("QObject", "Card and Password"),
    QT_TRANSLATE_NOOP("QObject", "Section"),
    QT_TRANSLATE_NOOP("QObject", "FingerPrint"),
    QT_TRANSLATE_NOOP("QObject", "Card or FingerPrint or Password"),
    QT_TRANSLATE_NOOP("QObject", "Card, Password and FingerPrint"),
    QT_TRANSLATE_NOOP("QObject", "Password and FingerPrint"),
    QT_TRANSLATE_NOOP("QObject", "Card and FingerPrint"),
    QT_TRANSLATE_NOOP("QObject", "Multi Person"),
    QT_TRANSLATE_NOOP("QObject", "FaceIdCard"),
    QT_TRANSLATE_NOOP("QObject", "FaceIdCard and IDCard"),
    QT_TRANSLATE_NOOP("QObject", "FaceIdCard or card or fingerprint"),
    QT_TRANSLATE_NOOP("QObject", "FaceIdCardAndIdCard or Card or fingerprint"),
    QT_TRANSLATE_NOOP("QObject", "UserId and Password"),
    QT_TRANSLATE_NOOP("QObject", "Face Only"),
    QT_TRANSLATE_NOOP("QObject", "Face and Password"),
    QT_TRANSLATE_NOOP("QObject", "FingerPrint and Password"),
    QT_TRANSLATE_NOOP("QObject", "FingerPrint and Face"),
    QT_TRANSLATE_NOOP("QObject", "Card and Face"),
    QT_TRANSLATE_NOOP("QObject", "Face or Password"),
    QT_TRANSLATE_NOOP("QObject", "FingerPrint or Password"),
    QT_TRANSLATE_NOOP("QObject", "FingerPrint or Face"),
    QT_TRANSLATE_NOOP("QObject", "Card or Face"),
    QT_TRANSLATE_NOOP("QObject", "Card or FingerPrint"),
    QT_TRANSLATE_NOOP("QObject", "FingerPrint, Face and Password"),
    QT_TRANSLATE_NOOP("QObject", "Card, Face and Password"),
    QT_TRANSLATE_NOOP("QObject", "Card, Password and FingerPrint"),
    QT_TRANSLATE_NOOP("QObject", "Card, FingerPrint and Face"),
    QT_TRANSLATE_NOOP("QObject", "FingerPrint or Face or Password"),
    QT_TRANSLATE_NOOP("QObject", "Card or Face or Password"),
    QT_TRANSLATE_NOOP("QObject", "Card or FingerPrint or Face"),
    QT_TRANSLATE_NOOP("QObject", "Card, FingerPrint, Face and Password"),
    QT_TRANSLATE_NOOP("QObject", "Card or FingerPrint or Face or Password"),
    QT_TRANSLATE_NOOP("QObject", "(FaceIdCard and IDCard) or Card or Face"),
    QT_TRANSLATE_NOOP("QObject", "FaceIdCard or Card or Face"),
    QT_TRANSLATE_NOOP("QObject", "(Card And Pwd) or (fingerprint And PWD)"),
    QT_TRANSLATE_NOOP("QObject", "Photo or face"),
    QT_TRANSLATE_NOOP("QObject", "FingerPrint"),
    QT_TRANSLATE_NOOP("QObject", "Photo and FingerPrint"),
    QT_TRANSLATE_NOOP("QObject", "FaceIDCard or Card or FingerPrint or Face or Password"),
    QT_TRANSLATE_NOOP("QObject", "User Type"),
    QT_TRANSLATE_NOOP("QObject", "FaceIDCard Finger"),
};
// A name is found by its position, so the count must equal the highest code. An entry added or
// left out fails to compile here, but two entries that have changed places do not.
static_assert(Names.size() == FaceIdCardFingerprint);

// One set of factors, with the code that asks for all of them and the code that asks for any one.
// For a single factor the two codes are the same.
struct Combination
{
    UnlockFactors factors;
    Code all;
    Code any;
};

// The fifteen rows are the non-empty subsets of the four factors (4 single, 6 pairs, 4 triples, 1
// with all four), so a search by factors fails for the empty set alone. A new factor needs a row
// for every subset that contains it.
constexpr Combination Combinations[] = {
    {PasswordFactor, Password, Password},
    {CardFactor, Card, Card},
    {FingerprintFactor, Fingerprint, Fingerprint},
    {FaceFactor, Face, Face},
    {CardFactor | PasswordFactor, CardAndPassword, CardOrPassword},
    {CardFactor | FingerprintFactor, CardAndFingerprint, CardOrFingerprint},
    {CardFactor | FaceFactor, CardAndFace, CardOrFace},
    {PasswordFactor | FingerprintFactor, FingerprintAndPassword, FingerprintOrPassword},
    {PasswordFactor | FaceFactor, FaceAndPassword, FaceOrPassword},
    {FingerprintFactor | FaceFactor, FingerprintAndFace, FingerprintOrFace},
    {CardFactor | PasswordFactor | FingerprintFactor, CardAndPasswordAndFingerprint, CardOrFingerprintOrPassword},
    {CardFactor | PasswordFactor | FaceFactor, CardAndFaceAndPassword, CardOrFaceOrPassword},
    {CardFactor | FingerprintFactor | FaceFactor, CardAndFingerprintAndFace, CardOrFingerprintOrFace},
    {PasswordFactor | FingerprintFactor | FaceFactor, FingerprintAndFaceAndPassword, FingerprintOrFaceOrPassword},
    {CardFactor | PasswordFactor | FingerprintFactor | FaceFactor, AllFactors, AnyFactor},
};

/// Three combinations have a second code, which is understood but never written.
int PreferredCode(int code)
{
    // 5 becomes 4, 9 becomes 30 and 10 becomes 20. Those second codes have no row in Combinations,
    // so without this step a door that uses one would have no choice to show.
    switch (code) {
    case PasswordAndCard:
        return CardAndPassword;
    case LegacyCardAndPasswordAndFingerprint:
        return CardAndPasswordAndFingerprint;
    case PasswordAndFingerprint:
        return FingerprintAndPassword;
    default:
        return code;
    }
}

bool IsFaceIdCardMethod(int code)
{
    // FaceIdCardFingerprint is tested apart because it is not among the methods that an operator
    // can choose; a door that has it still counts as being in the face-ID-card mode.
    return code == FaceIdCardFingerprint
           || std::find(FaceIdCardMethods.begin(), FaceIdCardMethods.end(), code) != FaceIdCardMethods.end();
}

} // namespace

QString GetUnlockMethodName(int code)
{
    // Codes start at 1 and the array at 0: code 7 reads Names[6], "FingerPrint". None (-1), 0 and
    // 46 give an empty string. The array holds untranslated texts, and tr() translates at each
    // call.
    return code >= 1 && code <= int(Names.size()) ? QObject::tr(Names[code - 1]) : QString();
}

std::optional<UnlockChoice> ChoiceOfUnlockMethod(int code)
{
    // The two modes without factors have no row in the table, so they are answered before the
    // search.
    if (code == ByPeriod)
        return UnlockChoice{UnlockMode::ByPeriod, {}};
    if (IsFaceIdCardMethod(code))
        return UnlockChoice{UnlockMode::FaceIdCard, {}};

    for (const Combination& combination : Combinations) {
        // The "all" code is compared first, so a single factor comes out as And: 2 gives And with
        // the card, while 27 gives Or with card and fingerprint. The "any" codes need no
        // PreferredCode(), because the three second codes all stand for "and" methods.
        if (combination.all == PreferredCode(code))
            return UnlockChoice{UnlockMode::And, combination.factors};
        if (combination.any == code)
            return UnlockChoice{UnlockMode::Or, combination.factors};
    }
    // MultiCard (12) and codes without a meaning here, such as 17, end up here.
    return std::nullopt;
}

int CombineUnlockFactors(UnlockMode mode, UnlockFactors factors)
{
    for (const Combination& combination : Combinations) {
        // The sets must be equal; a subset does not match. Each mode other than And is taken as
        // Or, so callers should pass one of these two. Or with card and face gives 26.
        if (combination.factors == factors)
            return mode == UnlockMode::And ? combination.all : combination.any;
    }
    return None;
}

UnlockSupport QueryUnlockSupport(int64_t deviceId)
{
    using NetSdk::UnlockCapabilities;

    const BorrowedDevice device = BorrowDevice(deviceId);
    const int32_t input = NetSdk::AccessControlCapabilities;
    UnlockCapabilities reported;
    // The device is tested before its login handle is used. A failed query gives the defaults,
    // which means all four factors and an empty set of methods, not a controller that supports
    // nothing.
    if (!device
        || !NetSdk::QueryDevState(device->GetLoginHandle(), NetSdk::CapabilitiesQuery, &input, sizeof input, &reported,
                                  sizeof reported, int(g_timeouts.unlockQuery.count())))
        return {};

    UnlockSupport support;
    // The support starts with all four factors set, so each reported one is set or cleared
    // explicitly. The password is not among the answers and stays set.
    support.factors.setFlag(FingerprintFactor, reported.fingerprint == UnlockCapabilities::FingerprintSupported);
    support.factors.setFlag(CardFactor, reported.card != 0);
    support.factors.setFlag(FaceFactor, reported.face != 0);
    // The count comes from the controller and decides how far the array is read, so it is held
    // between 0 and MaxMethods: -1 copies nothing.
    const int count = std::clamp(reported.methodCount, 0, UnlockCapabilities::MaxMethods);
    support.methods.insert(reported.methods.begin(), reported.methods.begin() + count);
    return support;
}
