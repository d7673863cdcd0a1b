import QtQuick
import Zorbel.Onboarding

OnboardingSecretMenuInstaller {
    anchors.fill: parent

    SecretMenu {}
}
