#pragma once

#include <filesystem>

namespace testing_support {

struct CertificateFiles {
    std::filesystem::path certificate;  // PEM
    std::filesystem::path privateKey;   // PEM
};

// A certificate for 127.0.0.1 signed by its own key, which no trust store
// holds: what a client that checks certificates must refuse.
CertificateFiles WriteSelfSignedCertificate(const std::filesystem::path& folder);

}  // namespace testing_support
