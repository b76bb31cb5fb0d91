#include "platform/dos/Heap.h"

#include <cstddef>
#include <new>

#include "platform/dos/Process.h"

extern "C" char __heap_start[];
extern "C" char __heap_end[];

namespace sx::dos {
namespace {

// A free block, kept in a list by address; an allocated block keeps only the size word.
struct Block {
    std::uint32_t size;  // bytes, header included, a multiple of `granule`
    Block* next;
};

constexpr std::uint32_t granule = 8;
constexpr std::uint32_t header = granule;  // keeps the blocks' contents 8-byte aligned

struct Heap {
    Block* free = nullptr;
    bool ready = false;
    char* highest = __heap_start;  // end of the highest block ever handed out
};
Heap heap;

void prepare() {
    heap.free = reinterpret_cast<Block*>(__heap_start);
    heap.free->size = static_cast<std::uint32_t>(__heap_end - __heap_start);
    heap.free->next = nullptr;
    heap.ready = true;
}

char* endOf(Block* block) {
    return reinterpret_cast<char*>(block) + block->size;
}

// Takes `need` bytes from the front of the first free block that has them.
Block* take(std::uint32_t need) {
    for (Block** link = &heap.free; *link != nullptr; link = &(*link)->next) {
        Block* block = *link;
        if (block->size < need) {
            continue;
        }
        if (block->size - need >= 2 * granule) {
            auto* rest = reinterpret_cast<Block*>(reinterpret_cast<char*>(block) + need);
            rest->size = block->size - need;
            rest->next = block->next;
            *link = rest;
            block->size = need;
        } else {
            *link = block->next;
        }
        return block;
    }
    return nullptr;
}

// Puts a block back in address order and merges it with free neighbours.
void give(Block* block) {
    Block* before = nullptr;
    Block* after = heap.free;
    while (after != nullptr && after < block) {
        before = after;
        after = after->next;
    }
    block->next = after;
    if (after != nullptr && endOf(block) == reinterpret_cast<char*>(after)) {
        block->size += after->size;
        block->next = after->next;
    }
    if (before == nullptr) {
        heap.free = block;
    } else if (endOf(before) == reinterpret_cast<char*>(block)) {
        before->size += block->size;
        before->next = block->next;
    } else {
        before->next = block;
    }
}

}  // namespace

std::uint16_t heapReserve() {
    return static_cast<std::uint16_t>(__heap_end - __heap_start);
}
std::uint16_t heapPeak() {
    return static_cast<std::uint16_t>(heap.highest - __heap_start);
}

}  // namespace sx::dos

using sx::dos::Block;

void* operator new(std::size_t size) {
    if (!sx::dos::heap.ready) {
        sx::dos::prepare();
    }
    std::uint32_t need =
        (static_cast<std::uint32_t>(size) + sx::dos::header + sx::dos::granule - 1) &
        ~(sx::dos::granule - 1);
    Block* block = need > size ? sx::dos::take(need) : nullptr;
    if (block == nullptr) {
        sx::dos::stopProgram("out of memory");
    }
    if (sx::dos::endOf(block) > sx::dos::heap.highest) {
        sx::dos::heap.highest = sx::dos::endOf(block);
    }
    return reinterpret_cast<char*>(block) + sx::dos::header;
}

void operator delete(void* pointer) noexcept {
    if (pointer != nullptr) {
        sx::dos::give(reinterpret_cast<Block*>(static_cast<char*>(pointer) - sx::dos::header));
    }
}

void operator delete(void* pointer, std::size_t) noexcept {
    operator delete(pointer);
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete[](void* pointer) noexcept {
    operator delete(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept {
    operator delete(pointer);
}
