#include "platform/di/Container.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual std::string Greet() = 0;
};
struct ICounter {
    virtual ~ICounter() = default;
    int count = 0;
};
struct Hello : ICounter, IGreeter {
    std::string Greet() override { return "hello"; }
};
struct Suffix : IGreeter {
    Suffix(IGreeter& inner, std::string suffix) : inner(inner), suffix(std::move(suffix)) {}
    std::string Greet() override { return inner.Greet() + suffix; }
    IGreeter& inner;
    std::string suffix;
};

template <char Name>
struct Noted : di::IInitializable {
    explicit Noted(Journal& journal) : journal(journal) { journal.push_back({'+', Name}); }
    ~Noted() override { journal.push_back({'-', Name}); }
    void Initialize() override { journal.push_back({'!', Name}); }
    Journal& journal;
};

TEST(Container, InjectsEachKindOfParameter) {
    struct Absent;
    struct Client {
        Client(int leading, const IGreeter& greeter, std::shared_ptr<ICounter> counter, Absent* absent,
               std::vector<IGreeter*> all, di::Lazy<double> later, di::Named<int, "Level"> level,
               di::Named<int, "Other"> other, di::Container& container) {
            EXPECT_EQ(leading, 7);
            EXPECT_EQ(static_cast<const Hello*>(&greeter), static_cast<Hello*>(counter.get()));
            EXPECT_EQ(absent, nullptr);
            EXPECT_EQ(all.size(), 2u);
            EXPECT_EQ(*level + other.Or(10), 13);
            container.BindValue(0.5);
            EXPECT_EQ(*later, 0.5);
        }
    };
    di::Container parent;
    parent.Bind<Hello>().As<IGreeter>();
    parent.BindValue(3).WithId("Level");
    di::Container child(&parent);
    child.Bind<Hello>().As<IGreeter, ICounter>();
    child.Make<Client>(7);
    EXPECT_NE(&child.Resolve<IGreeter>(), &parent.Resolve<IGreeter>());
    EXPECT_FALSE(child.IsBound<int>());
}

TEST(Container, CreatesThenInitialisesInOrderAndDestroysInReverse) {
    Journal journal;
    {
        di::Container container;
        container.Bind<Noted<'a'>>().InitOrder(10);
        container.Bind<Noted<'b'>>();
        container.BindInstance(journal);
        container.Start();
        container.Bind<Noted<'c'>>();
        container.Start();
    }
    EXPECT_THAT(journal, ElementsAre("+a", "+b", "!b", "!a", "+c", "!c", "-c", "-b", "-a"));
}

TEST(Container, DecoratorsStackWithoutTouchingTheParent) {
    di::Container parent;
    parent.Bind<Hello>().As<IGreeter>();
    parent.Decorate<IGreeter, Suffix>(std::string("!"));
    di::Container child(&parent);
    child.Decorate<IGreeter, Suffix>(std::string("1"));
    child.Decorate<IGreeter, Suffix>(std::string("2"));
    EXPECT_EQ(child.Resolve<IGreeter>().Greet(), "hello!12");
    EXPECT_EQ(parent.Resolve<IGreeter>().Greet(), "hello!");
    EXPECT_EQ(parent.ResolveAll<IGreeter>().size(), 1u);
}

TEST(Container, AFallbackYieldsToAnyOtherBinding) {
    di::Container parent;
    di::Container child(&parent);
    child.BindValue(1).IfNotBound();
    EXPECT_EQ(child.Resolve<int>(), 1);
    parent.BindValue(2);
    EXPECT_EQ(child.Resolve<int>(), 2);
}

TEST(Container, ALookedUpObjectLivesAsLongAsTheContainerThatAskedForIt) {
    auto current = std::make_shared<Hello>();
    const std::weak_ptr<Hello> first = current;
    di::Container parent;
    parent.BindLookup<IGreeter>([&](di::Container&) { return current; });
    {
        di::Container child(&parent);
        IGreeter& greeter = child.Resolve<IGreeter>();
        current.reset();
        EXPECT_EQ(greeter.Greet(), "hello");
        EXPECT_EQ(child.TryResolve<IGreeter>(), nullptr);
    }
    EXPECT_TRUE(first.expired());
}

struct Egg;
struct Hen {
    explicit Hen(Egg&) {}
};
struct Egg {
    explicit Egg(Hen&) {}
};

TEST(Container, ErrorsNameTheChainOfTypes) {
    di::Container container;
    container.Bind<Hen>();
    const auto failsWith = [](const char* pattern) {
        return testing::ThrowsMessage<di::ResolutionError>(testing::MatchesRegex(pattern));
    };
    const auto resolve = [&] { container.Resolve<Hen>(); };
    EXPECT_THAT(resolve, failsWith("No binding for .*Egg, needed by .*Hen"));
    container.Bind<Egg>();
    EXPECT_THAT(resolve, failsWith("Circular dependency on .*Hen, needed by .*Egg, needed by .*Hen"));
}

TEST(Container, SurvivesBindingFromAFactoryAndResolvingFromADestructor) {
    struct Farewell {
        explicit Farewell(di::Container& container) : container(container) {}
        ~Farewell() {
            EXPECT_EQ(container.Resolve<int>("99"), 99);
            EXPECT_EQ(container.TryResolve<Hello>(), nullptr) << "nothing is made during disposal";
        }
        di::Container& container;
    };
    di::Container container;
    container.Bind<Hello>();
    container
        .BindFactory<Farewell>([](di::Container& self) {
            for (int i = 0; i < 100; ++i)
                self.BindValue(i).WithId(std::to_string(i));
            return self.Make<Farewell>();
        })
        .Eager();
    container.Start();
}

} // namespace
