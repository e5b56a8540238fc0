// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "content/statements.h"

namespace {

// Page 1: a first handful of words.
constexpr const char *kPage1[] = {
    "I can use more than fifty words of the language, each one where it fits.",
};

// Page 2: getting through the day as a visitor.
constexpr const char *kPage2[] = {
    "I can start a conversation politely and bring it to a polite close.",
    "I can make a selection from a menu and order a simple meal.",
    "I can ask and tell the time, the day of the week and the date.",
    "I can buy food at a market, and bargain over the price where people do.",
    "I can tell someone the way to the station, the post office or a shop.",
    "I can get a fair price for a taxi ride or a hotel room.",
    "I can introduce a friend to others, and give a short talk about myself.",
    "I can answer personal questions about my family, where I come from, my work and my age.",
    "I can travel by bus or by train, buying my own ticket.",
    "I could help a newcomer to the country through every one of these situations.",
};

// Page 3: talking about oneself, one's work and two countries.
constexpr const char *kPage3[] = {
    "I can talk at length about the weather, my family and the place where I live.",
    "I can take and pass on simple messages by telephone.",
    "I can tell the story of my life in brief, and talk about my plans.",
    "I can describe the work I did recently and what I am doing now as a learner.",
    "I can explain how government is organised in my own country and in this one.",
    "I can describe the geography of my country and of this one.",
    "I can explain what my company or organisation does.",
    "I could hire someone and agree with them on pay, working hours and duties.",
    "My pronunciation is always easy to understand.",
    "On all these topics native speakers understand me nearly every time, and I understand "
    "them, even when they do not slow down for me.",
    "I could help a newcomer in any of the situations on this page.",
};

// Page 4: working and coping in the language.
constexpr const char *kPage4[] = {
    "I use every part of the grammar and avoid none of it.",
    "I always have the words and the grammar I need to finish a sentence.",
    "I speak at a normal speed and seldom hesitate.",
    "When native speakers draw me into their conversation, I keep up.",
    "I understand everything that is said to me over the telephone.",
    "I can take accurate notes while I listen to a talk or a discussion.",
    "I can speak with confidence to native speakers on a subject from my profession.",
    "I can defend my organisation's position politely against people who oppose it.",
    "I can deal with mishaps such as a social blunder, a traffic fine or a burst pipe.",
    "I can follow native speakers when they discuss current affairs with one another.",
    "I could interpret for a newcomer in any of the situations on this page.",
    "I can do my professional work in this language.",
};

// Page 5: precision, humour and style.
constexpr const char *kPage5[] = {
    "I almost never make a grammar mistake.",
    "I can always follow native speakers when they talk among themselves.",
    "I understand jokes and plays on words, and I can make them too.",
    "I have exactly the right words for discussions in my professional field.",
    "I know the shared cultural background of the people here thoroughly.",
    "I change my way of speaking to suit my listeners and the occasion.",
    "I could interpret informally for a visiting dignitary at an event.",
    "I work as well in this language as I do in English.",
};

// Page 6: meaning exactly what one says, and belonging.
constexpr const char *kPage6[] = {
    "My choice of words and my sense of the culture always carry exactly the meaning I intend.",
    "People here take me for someone who shares their background and values.",
};

// Page 7: a native speaker in all but birth.
constexpr const char *kPage7[] = {
    "Native speakers treat me as one of themselves.",
    "At times I feel more at ease in this language than in English.",
    "I can do mental arithmetic in this language at full speed.",
    "I am fully bilingual and at home in both cultures.",
    "I think of myself as a native speaker.",
};

constexpr std::span<const char *const> kPages[] = {
    kPage1, kPage2, kPage3, kPage4, kPage5, kPage6, kPage7,
};

} // namespace

std::span<const char *const> PageStatements(int page)
{
    return kPages[page - 1];
}
