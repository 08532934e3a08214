#include "UploadOutcome.h"

std::string OutcomeText(UploadOutcome outcome, std::size_t sent, std::size_t total) {
    switch (outcome) {
    case UploadOutcome::Done:
        return "done";
    case UploadOutcome::Refused:
        return "refused";
    case UploadOutcome::NoAnswer:
        return "no answer";
    case UploadOutcome::Lost:
        return "lost";
    case UploadOutcome::NotOpened:
        return "not opened";
    case UploadOutcome::Cut:
        return "cut after " + std::to_string(sent) + " of " + std::to_string(total);
    case UploadOutcome::Interrupted:
        break;
    }
    return "interrupted";
}
