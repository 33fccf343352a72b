/*
 * Compares the Base64 streams with known vectors and a plain reference encoder, then sends whole,
 * damaged and random data through the serializers and the version parser. The later cases rest on
 * the Base64 ones: the BSON serializer's text form is Base64, so they decode it to reach the raw
 * document, cut or alter that, and wrap it again. The random generators have fixed seeds, so a
 * failing input comes back on the next run.
 */
#include <random>

#include "engine/base/Color.h"
#include "engine/base/Fields.h"
#include "foundation/FoundationTest.h"
#include "foundation/colors/Color32.h"
#include "framework/host/utilities/ExtendedVersion.h"
#include "framework/storage/io/Base64Stream.h"
#include "framework/storage/io/MemoryStream.h"
#include "framework/storage/serializers/BsonDataSerializer.h"
#include "framework/storage/serializers/JsonDataSerializer.h"

namespace Inkvale::Framework {

namespace {

using namespace std::literals;

/// RFC 4648's encoder, written out plainly, to check the streaming one against.
std::string ReferenceBase64(std::string_view bytes) {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // Takes three bytes as one 24-bit group, with zeros for missing ones, and cuts it into four
    // 6-bit indexes. `count` bytes fill `count + 1` characters and `=` makes up the rest. For "f"
    // the group is 0x660000, the indexes are 25 and 32, and the text is "Zg==".
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 3; ++i)
            group = group << 8 | (i < count ? static_cast<std::uint8_t>(bytes[at + i]) : 0u);
        for (std::size_t i = 0; i < 4; ++i) text += i <= count ? alphabet[group >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

// Without `from` a character can have any byte value, zero included; with it, characters come from
// that set alone.
std::string Random(std::minstd_rand& random, std::size_t length, std::string_view from = {}) {
    std::string text(length, '\0');
    for (char& character : text) {
        character = from.empty() ? static_cast<char>(random()) : from[random() % from.size()];
    }
    return text;
}

/// A stream that can be written and nothing else: no position, no seeking.
struct Sink final : Stream {
    bool CanWrite() const override { return true; }
    void Write(std::string_view bytes) override { written += bytes; }

    std::string written;
};

TEST(Base64Test, TheStandardVectorsHoldBothWays) {
    for (const auto& [bytes, text] : std::vector<std::pair<std::string, std::string>>{{"", ""},
                                                                                      {"f", "Zg=="},
                                                                                      {"fo", "Zm8="},
                                                                                      {"foo", "Zm9v"},
                                                                                      {"foob", "Zm9vYg=="},
                                                                                      {"fooba", "Zm9vYmE="},
                                                                                      {"foobar", "Zm9vYmFy"},
                                                                                      {"\xff\xfe\x00"s, "//4A"}}) {
        EXPECT_EQ(Base64Stream::Encode(bytes), text);
        MemoryStream source(text);
        Base64Reader reader(source, false);
        std::string decoded;
        // ReadByte gives 0 to 255, or -1 at the end, hence the int. The vector that starts with
        // 0xff shows that such a byte is not taken for the end.
        for (int byte; (byte = reader.ReadByte()) >= 0;) decoded += static_cast<char>(byte);
        EXPECT_EQ(decoded, bytes) << text;
        EXPECT_EQ(reader.ReadByte(), -1);
    }
}

TEST(Base64Test, AnyLengthFlushedAnywhereGivesTheStandardText) {
    std::minstd_rand random(7);
    for (std::size_t length = 0; length <= 64; ++length) {
        const std::string bytes = Random(random, length);
        MemoryStream text;
        Base64Writer writer(text, false);
        for (const char byte : bytes) {
            writer.Write(std::string(1, byte));
            // A flush inside a group writes it padded, and the next byte has to go back and
            // overwrite it. Flushing after "fo" gives "Zm8="; another "o" must turn that into
            // "Zm9v".
            if (random() % 3 == 0) writer.Flush();
        }
        writer.Dispose();
        EXPECT_EQ(text.Bytes(), ReferenceBase64(bytes)) << length;
        // A writer that stepped back must finish at the end of the text, or whatever is written to
        // the stream next would overwrite it.
        EXPECT_EQ(text.Position(), text.Length());
        EXPECT_EQ(Base64Stream::Decode(text.Bytes()), bytes);
    }
}

TEST(Base64Test, DisposingNeedsNoSeekButAFlushOfAPartialGroupDoes) {
    Sink sink;
    Base64Writer writer(sink, false);
    // Three letters make a whole group and the "b" waits. A flush would have to take its padded
    // group back later, which needs a seek, so it is refused. Dispose writes "Yg==" for good, and
    // disposing again adds nothing.
    writer.Write("foob");
    EXPECT_THROW(writer.Flush(), NotSupportedException);
    writer.Dispose();
    writer.Dispose();
    EXPECT_EQ(sink.written, "Zm9vYg==");
    EXPECT_THROW(writer.Write("a"), ObjectDisposedException);
}

TEST(Base64Test, BadTextIsRefusedAndWhatWasReadBeforeStays) {
    // Gives the bytes decoded before the failure, a bar and the message, so that one comparison
    // covers both.
    const auto failure = [](std::string_view text) {
        MemoryStream source(text);
        Base64Reader reader(source, false);
        std::string read;
        try {
            for (int byte; (byte = reader.ReadByte()) >= 0;) read += static_cast<char>(byte);
        } catch (const std::exception& error) {
            return read + "|" + error.what();
        }
        return read + "|none";
    };
    EXPECT_EQ(failure("Zm"), "|Unexpected end of stream.");
    EXPECT_EQ(failure("Zm9vY"), "foo|Unexpected end of stream.");
    EXPECT_EQ(failure("Zm9v\n"), "foo|Non-valid character in base64");
    EXPECT_EQ(failure("Zm9v Zg=="), "foo|Non-valid character in base64");
    // The last entry begins with a valid group, "Zm9=", which gives "fo" before the error, so only
    // the ending of the result is compared.
    for (const char* bad : {"====", "Z===", "=Zg=", "Zg=v", "Zm9=Z=g="}) {
        EXPECT_THAT(failure(bad), testing::EndsWith("|Non-valid character in base64")) << bad;
    }
    // The bits that a padded group leaves over are dropped, not carried into the next group.
    EXPECT_EQ(failure("Zh==Zg=="), "ff|none");
}

TEST(Base64Test, TheStreamOffersOnlyItsOwnDirection) {
    MemoryStream text;
    Base64Stream encoder(text, Base64StreamMode::Encode);
    EXPECT_TRUE(encoder.CanWrite());
    EXPECT_FALSE(encoder.CanRead() || encoder.CanSeek());
    EXPECT_THROW(encoder.Length(), NotSupportedException);
    EXPECT_THROW(encoder.Position(), NotSupportedException);
    EXPECT_THROW(encoder.ReadByte(), NotSupportedException);
    encoder.Write("fo");
    // The flush already gives complete, padded text, before Dispose is called.
    encoder.Flush();
    EXPECT_EQ(text.Bytes(), "Zm8=");
    encoder.Dispose();
    EXPECT_THROW(encoder.WriteByte('a'), ObjectDisposedException);

    MemoryStream source("Zm8=");
    Base64Stream decoder(source, Base64StreamMode::Decode);
    EXPECT_FALSE(decoder.CanWrite());
    EXPECT_THROW(decoder.Write("a"), NotSupportedException);
    EXPECT_THROW(decoder.Flush(), NotSupportedException);
    EXPECT_EQ(decoder.ReadToEnd(), "fo");
    EXPECT_THROW(Base64Stream(source, Base64StreamMode{2}), std::logic_error);
}

// The fields are declared out of alphabetical order, and `zeta`, `alpha` and `bytes` start with
// values of their own. That lets a test tell a declared order from a sorted one and a kept default
// from a cleared value.
struct Record : DataModel {
    static constexpr std::string_view ModelName = "Record";

    void Fields(FieldVisitor& visit) override {
        visit("zeta", zeta);
        visit("alpha", alpha);
        visit("tint", tint);
        visit("bytes", bytes);
        visit("nested", nested);
    }

    std::vector<int> zeta{1, 2};
    float alpha = 0.5f;
    Color tint;
    Color32 bytes{9, 9, 9, 9};
    std::vector<std::vector<int>> nested;
};

const ModelType RecordType = ModelType::Of<Record>();

TEST(SerializersTest, WhatIsStoredReplacesWhatTheConstructorMadeAndKeepsTheDeclaredOrder) {
    JsonDataSerializer json;
    const auto read = std::static_pointer_cast<Record>(json.Deserialize(R"({"zeta": [9]})", RecordType));
    // The stored list takes the place of {1, 2} instead of being added to it, and a field missing
    // from the text keeps the constructor's value.
    EXPECT_EQ(read->zeta, std::vector{9});
    EXPECT_EQ(read->alpha, 0.5f);
    // An explicit null differs from a missing field: it clears the value, so `bytes` does not keep
    // its nines.
    const auto cleared =
        std::static_pointer_cast<Record>(json.Deserialize(R"({"tint": null, "bytes": null})", RecordType));
    EXPECT_EQ(cleared->tint, Color::Clear());
    EXPECT_EQ(cleared->bytes, Color32{});

    Record record;
    record.tint = {0.5f, 0.25f, 1, 1};
    EXPECT_THAT(json.Serialize(record), testing::HasSubstr(R"("tint":{"a":1.0,"r":0.5,"g":0.25,"b":1.0})"));

    BsonDataSerializer bson;
    const std::string text = bson.Serialize(record);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(text.size() % 4, 0u);
    std::vector<std::string> names;
    const Json document = Json::FromBson(Base64Stream::Decode(text));
    for (const auto& member : document.AsObject()) names.push_back(member.name);
    EXPECT_THAT(names, testing::ElementsAre("zeta", "alpha", "tint", "bytes", "nested"));
    EXPECT_EQ(ToJson(*bson.Deserialize(text, RecordType)).Dump(), ToJson(record).Dump());

    // An infinite float keeps the rest of the record.
    record.alpha = INFINITY;
    record.zeta = {3};
    const auto infinite = std::static_pointer_cast<Record>(bson.Deserialize(bson.Serialize(record), RecordType));
    EXPECT_EQ(infinite->alpha, INFINITY);
    EXPECT_EQ(infinite->zeta, std::vector{3});
}

/// Bytes of a BSON document that holds one document inside another, `depth` times.
std::string NestedBson(int depth) {
    const auto le32 = [](std::uint32_t value) {
        std::string bytes(4, '\0');
        for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(value >> (8 * i));
        return bytes;
    };
    // A level wraps the next one in 8 bytes: four for the length, one for the type, two for the
    // name with its zero, and one closing zero. The innermost document has 5 bytes, so depth 1
    // gives a length of 13 outside and 5 inside.
    std::string bytes;
    // The type byte and the name are separate literals because "\x03a" would be read as a single
    // hex escape. The closing zeros of these levels follow together at the end.
    for (int level = depth; level > 0; --level)
        bytes += le32(5 + 8 * level) +
                 "\x03"
                 "a" +
                 std::string(1, '\0');
    bytes += le32(5) + std::string(1, '\0');
    return bytes + std::string(depth, '\0');
}

/// Outside data of every shape gives a value or an error: never a crash or a hang, which the sanitizers would show.
TEST(OutsideDataTest, TruncatedHugeDeepAndRandomInputGivesAnErrorOrAValue) {
    std::minstd_rand random(11);
    BsonDataSerializer bson;
    JsonDataSerializer json;
    // A std::exception is an accepted outcome; anything else that is thrown gets out and fails the
    // test.
    const auto survives = [](auto&& parse) {
        try {
            parse();
        } catch (const std::exception&) {
        }
    };

    // Deep nesting.
    EXPECT_NO_THROW(Json::FromBson(NestedBson(10)));
    // The lengths in these documents are right, so depth is the one thing to refuse. A parser that
    // recursed without a limit could run out of stack here.
    EXPECT_THROW(Json::FromBson(NestedBson(20000)), JsonError);
    EXPECT_THROW(json.Deserialize(std::string(100000, '['), RecordType), JsonError);
    EXPECT_THROW(bson.Deserialize(Base64Stream::Encode(NestedBson(5000)), RecordType), std::exception);

    // Huge, and claiming to be huger.
    Record big;
    big.nested.assign(2000, std::vector<int>(50, 7));
    const std::string bytes = Base64Stream::Decode(bson.Serialize(big));
    EXPECT_EQ(
        std::static_pointer_cast<Record>(bson.Deserialize(Base64Stream::Encode(bytes), RecordType))->nested.size(),
        2000u);
    // The string claims 0x7fffffff bytes while three letters follow, so a reader that reserved
    // memory by that number would ask for 2 GB. The literal is split so that "abc" does not join
    // the hex escape before it.
    const std::string lying =
        "\x15\0\0\0\x02s\0\xff\xff\xff\x7f"
        "abc\0\0"s;
    EXPECT_THROW(Json::FromBson(lying), JsonError);
    // 2^20 characters are whole groups, and the lone "=" begins one that is not finished. Without
    // it the result is 2^20 / 4 * 3 = 786432 bytes, which is 3 << 18.
    EXPECT_THROW(Base64Stream::Decode(std::string(1 << 20, 'A') + "="), std::invalid_argument);
    EXPECT_EQ(Base64Stream::Decode(std::string(1 << 20, 'A')).size(), 3u << 18);

    // Cut short, bit-flipped and random.
    for (std::size_t length = 0; length < bytes.size(); length += bytes.size() / 37) {
        EXPECT_THROW(Json::FromBson(bytes.substr(0, length)), JsonError) << length;
    }
    for (int round = 0; round < 2000; ++round) {
        // Takes the first 200 to 399 bytes and, on a little-endian machine, declares the round
        // number as their length. Values from 0 to 1999 let some inputs get past a length check
        // that the old, much larger length would fail.
        std::string damaged = bytes.substr(0, 200 + random() % 200);
        damaged.replace(0, 4, std::string(reinterpret_cast<const char*>(&round), 2) + "\0\0"s);
        for (int flips = 0; flips < 4; ++flips)
            damaged[random() % damaged.size()] ^= static_cast<char>(1 << random() % 8);
        survives([&] { bson.Deserialize(Base64Stream::Encode(damaged), RecordType); });
        survives([&] { Json::FromBson(Random(random, random() % 64)); });
        // Drawn from characters that JSON uses, so that inputs can get further into the parser
        // than random bytes would.
        survives(
            [&] { json.Deserialize(Random(random, random() % 64, R"({}[]":,0123456789.eE+-tfnul"\ )"), RecordType); });
        survives([&] { Base64Stream::Decode(Random(random, random() % 64, "ABCDabcd0189+/=\n-_")); });
        survives([&] { ExtendedVersion{Random(random, random() % 24, "0123456789. +-x\t")}; });
    }
    // One number of 100000 digits is refused, while 50001 small parts come back unchanged. The
    // second text is the longer one, so it is not the length of the text that decides.
    EXPECT_THROW(ExtendedVersion(std::string(100000, '9')), std::invalid_argument);
    std::string many = "1";
    for (int part = 0; part < 50000; ++part) many += ".1";
    EXPECT_EQ(ExtendedVersion(many).ToString(), many);
}

}  // namespace

}  // namespace Inkvale::Framework
