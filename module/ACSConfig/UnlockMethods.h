#pragma once

#include <QFlags>
#include <QString>

#include <array>
#include <optional>
#include <set>

/// The codes under which a controller knows the ways to unlock a door.
namespace UnlockMethod {

enum Code : int {
    None = -1,
    Password = 1,
    Card = 2,
    CardOrPassword = 3,
    CardAndPassword = 4,
    PasswordAndCard = 5,
    ByPeriod = 6,
    Fingerprint = 7,
    CardOrFingerprintOrPassword = 8,
    LegacyCardAndPasswordAndFingerprint = 9,
    PasswordAndFingerprint = 10,
    CardAndFingerprint = 11,
    MultiCard = 12,
    FaceIdCard = 13,
    FaceIdCardAndIdCard = 14,
    FaceIdCardOrCardOrFingerprint = 15,
    FaceIdCardAndIdCardOrCardOrFingerprint = 16,
    Face = 18,
    FaceAndPassword = 19,
    FingerprintAndPassword = 20,
    FingerprintAndFace = 21,
    CardAndFace = 22,
    FaceOrPassword = 23,
    FingerprintOrPassword = 24,
    FingerprintOrFace = 25,
    CardOrFace = 26,
    CardOrFingerprint = 27,
    FingerprintAndFaceAndPassword = 28,
    CardAndFaceAndPassword = 29,
    CardAndPasswordAndFingerprint = 30,
    CardAndFingerprintAndFace = 31,
    FingerprintOrFaceOrPassword = 32,
    CardOrFaceOrPassword = 33,
    CardOrFingerprintOrFace = 34,
    AllFactors = 35,
    AnyFactor = 36,
    FaceIdCardAndIdCardOrCardOrFace = 37,
    FaceIdCardOrCardOrFace = 38,
    FaceIdCardFingerprint = 45,
};

/// The face-ID-card methods that an operator can choose, in the order of their list.
inline constexpr std::array FaceIdCardMethods{
    FaceIdCard,          FaceIdCardOrCardOrFingerprint,   FaceIdCardOrCardOrFace,
    FaceIdCardAndIdCard, FaceIdCardAndIdCardOrCardOrFace, FaceIdCardAndIdCardOrCardOrFingerprint,
};

} // namespace UnlockMethod

enum UnlockFactor { CardFactor = 1, PasswordFactor = 2, FingerprintFactor = 4, FaceFactor = 8 };
using UnlockFactors = QFlags<UnlockFactor>;
Q_DECLARE_OPERATORS_FOR_FLAGS(UnlockFactors)

/// The values are the indexes of the form's mode list.
enum class UnlockMode { And, Or, ByPeriod, FaceIdCard };

/// A method as the operator sees it. Only the modes And and Or have factors.
struct UnlockChoice
{
    UnlockMode mode;
    UnlockFactors factors;
};

/// Empty for a code that does not exist.
QString GetUnlockMethodName(int code);
/// Nothing for a code that the form cannot express.
std::optional<UnlockChoice> ChoiceOfUnlockMethod(int code);
/// The code that asks for all (And) or for any (Or) of the factors; UnlockMethod::None when there is no factor.
int CombineUnlockFactors(UnlockMode mode, UnlockFactors factors);

/// What a controller can unlock by. The defaults stand for a controller that does not say.
struct UnlockSupport
{
    UnlockFactors factors = CardFactor | PasswordFactor | FingerprintFactor | FaceFactor;
    std::set<int> methods;
};

/// Asks the controller, and waits for a few seconds at most: only on a worker.
UnlockSupport QueryUnlockSupport(int64_t deviceId);
