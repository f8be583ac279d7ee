/*
 * Asks libphonenumber twice, since a number can parse and still lie in no range of its plan; text
 * that does not parse is false without the second question.
 */
#include "engine/text/phone_numbers.h"

#include <phonenumbers/phonenumberutil.h>

#include <string>

namespace engine {

bool IsPhoneNumber(std::string_view dialled, std::string_view region) {
  using i18n::phonenumbers::PhoneNumberUtil;
  const PhoneNumberUtil& plans = *PhoneNumberUtil::GetInstance();
  i18n::phonenumbers::PhoneNumber number;
  return plans.Parse(std::string(dialled), std::string(region), &number) ==
             PhoneNumberUtil::NO_PARSING_ERROR &&
         plans.IsValidNumber(number);
}

}  // namespace engine
