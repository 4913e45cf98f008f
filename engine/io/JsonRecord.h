// Declares the JSON members of a record once, in declaration order:
//     struct VTLImageRef { int level = 0; std::string imgNameRef; std::string imgSource; };
//     SW_JSON_RECORD(VTLImageRef, level, imgNameRef, imgSource)
// placed after the struct, in the struct's own namespace (the serializer finds it by argument-dependent
// lookup). Members are written in the listed order and read by name.
#pragma once

#include <string_view>
#include <tuple>

namespace engine {

// Turns a list of member names into a compile-time tuple that pairs each name with its pointer to
// member. SW_JSON_RECORD defines a function returning that tuple; to build it, the list is
// counted, the count is pasted into the name of one of the SW_JSON_F_ macros, and that macro peels
// off one member at a time. Field keeps each member's own type, so code walking the tuple can pick
// a read or write for it at compile time.
template <class Record, class Field>
struct JsonField {
    // Views the string literal made from the member's name, which lives as long as the program.
    std::string_view name;
    Field Record::*member;
};

// Exists so that Record and Field are deduced from the pointer, sparing the macro from naming each
// member's type.
template <class Record, class Field>
constexpr JsonField<Record, Field> MakeJsonField(std::string_view name, Field Record::*member) {
    return {name, member};
}

}  // namespace engine

// The unnamed pointer parameter only selects the overload by record type and is never read, so no
// record object is needed to get the list. The function is inline so that a header holding it can
// be included in several sources. Listed members must be accessible from namespace scope, and a
// bit-field or reference cannot be listed, as neither has a pointer to member.
#define SW_JSON_RECORD(Type, ...)                                      \
    [[maybe_unused]] inline constexpr auto SwJsonFields(const Type*) { \
        return std::make_tuple(SW_JSON_FIELDS_(Type, __VA_ARGS__));    \
    }

// Implementation of the member list: one field entry per listed member, up to 40 members.
#define SW_JSON_FIELD_(Type, member) ::engine::MakeJsonField(#member, &Type::member)
// The extra step lets the count expand to a number first; ## applied directly would paste the
// unexpanded macro name.
#define SW_JSON_CAT_(a, b) SW_JSON_CAT2_(a, b)
#define SW_JSON_CAT2_(a, b) a##b
// For the list level, imgNameRef, imgSource the count is 3, so this becomes SW_JSON_F_3 applied to
// the type and the three names.
#define SW_JSON_FIELDS_(Type, ...) SW_JSON_CAT_(SW_JSON_F_, SW_JSON_COUNT_(__VA_ARGS__))(Type, __VA_ARGS__)
// The members push the descending numbers to the right, so the argument in place 41 equals how
// many members there are. Three members are followed by 40 down to 4, filling 40 places, and the
// next number is 3.
#define SW_JSON_COUNT_(...)                                                                                \
    SW_JSON_PICK_(__VA_ARGS__, 40, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, \
                  21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1)
// Returns its 41st argument. Raising the limit means extending these placeholders, the number list
// above and the SW_JSON_F_ chain together. With 41 members the pick would be the last member's
// name, and the pasted macro name would not exist.
#define SW_JSON_PICK_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, \
                      _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, _34, _35, _36,  \
                      _37, _38, _39, _40, count, ...)                                                       \
    count
// Ends the chain, with no trailing comma. Each longer form emits its first member and passes the
// rest to the form one shorter, which keeps the listed order.
#define SW_JSON_F_1(T, a) SW_JSON_FIELD_(T, a)
#define SW_JSON_F_2(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_1(T, __VA_ARGS__)
#define SW_JSON_F_3(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_2(T, __VA_ARGS__)
#define SW_JSON_F_4(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_3(T, __VA_ARGS__)
#define SW_JSON_F_5(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_4(T, __VA_ARGS__)
#define SW_JSON_F_6(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_5(T, __VA_ARGS__)
#define SW_JSON_F_7(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_6(T, __VA_ARGS__)
#define SW_JSON_F_8(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_7(T, __VA_ARGS__)
#define SW_JSON_F_9(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_8(T, __VA_ARGS__)
#define SW_JSON_F_10(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_9(T, __VA_ARGS__)
#define SW_JSON_F_11(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_10(T, __VA_ARGS__)
#define SW_JSON_F_12(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_11(T, __VA_ARGS__)
#define SW_JSON_F_13(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_12(T, __VA_ARGS__)
#define SW_JSON_F_14(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_13(T, __VA_ARGS__)
#define SW_JSON_F_15(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_14(T, __VA_ARGS__)
#define SW_JSON_F_16(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_15(T, __VA_ARGS__)
#define SW_JSON_F_17(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_16(T, __VA_ARGS__)
#define SW_JSON_F_18(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_17(T, __VA_ARGS__)
#define SW_JSON_F_19(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_18(T, __VA_ARGS__)
#define SW_JSON_F_20(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_19(T, __VA_ARGS__)
#define SW_JSON_F_21(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_20(T, __VA_ARGS__)
#define SW_JSON_F_22(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_21(T, __VA_ARGS__)
#define SW_JSON_F_23(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_22(T, __VA_ARGS__)
#define SW_JSON_F_24(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_23(T, __VA_ARGS__)
#define SW_JSON_F_25(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_24(T, __VA_ARGS__)
#define SW_JSON_F_26(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_25(T, __VA_ARGS__)
#define SW_JSON_F_27(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_26(T, __VA_ARGS__)
#define SW_JSON_F_28(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_27(T, __VA_ARGS__)
#define SW_JSON_F_29(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_28(T, __VA_ARGS__)
#define SW_JSON_F_30(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_29(T, __VA_ARGS__)
#define SW_JSON_F_31(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_30(T, __VA_ARGS__)
#define SW_JSON_F_32(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_31(T, __VA_ARGS__)
#define SW_JSON_F_33(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_32(T, __VA_ARGS__)
#define SW_JSON_F_34(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_33(T, __VA_ARGS__)
#define SW_JSON_F_35(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_34(T, __VA_ARGS__)
#define SW_JSON_F_36(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_35(T, __VA_ARGS__)
#define SW_JSON_F_37(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_36(T, __VA_ARGS__)
#define SW_JSON_F_38(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_37(T, __VA_ARGS__)
#define SW_JSON_F_39(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_38(T, __VA_ARGS__)
#define SW_JSON_F_40(T, a, ...) SW_JSON_FIELD_(T, a), SW_JSON_F_39(T, __VA_ARGS__)
