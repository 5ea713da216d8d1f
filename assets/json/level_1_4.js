[
  {"time": 5, "timeInterval": 1.5, "monsterId": 5, "monsterType": 1, "monsterLevel": 4, "monsterGrade": 1, "count": 4, "path": ["1_4_1"]},
  {"time": 16, "timeInterval": 1.5, "monsterId": 1, "monsterType": 1, "monsterLevel": 4, "monsterGrade": 1, "count": 4, "path": ["1_4_2"]},
  {"time": 23, "timeInterval": 1.5, "monsterId": 28, "monsterType": 1, "monsterLevel": 4, "monsterGrade": 1, "count": 1, "path": ["1_4_1", "1_4_2"]},
  {"time": 27, "timeInterval": 1.5, "monsterId": 2, "monsterType": 1, "monsterLevel": 4, "monsterGrade": 1, "count": 5, "path": ["1_4_a", "1_4_b", "1_4_c"]},
  {"time": 38, "timeInterval": 1.5, "monsterId": 5, "monsterType": 1, "monsterLevel": 4, "monsterGrade": 1, "count": 5, "path": ["1_4_1", "1_4_2"]},
  {"time": 49, "timeInterval": 1.5, "monsterId": 1, "monsterType": 1, "monsterLevel": 4, "monsterGrade": 1, "count": 6, "path": ["1_4_1", "1_4_2"]},
  {"time": 56, "timeInterval": 1.5, "monsterId": 29, "monsterType": 1, "monsterLevel": 4, "monsterGrade": 1, "count": 1, "path": ["1_4_1", "1_4_2"]},
  {"time": 60, "timeInterval": 1.5, "monsterId": 2, "monsterType": 1, "monsterLevel": 4, "monsterGrade": 1, "count": 6, "path": ["1_4_a", "1_4_b", "1_4_c"]},
  {"time": 71, "timeInterval": 1.5, "monsterId": 5, "monsterType": 1, "monsterLevel": 4, "monsterGrade": 1, "count": 7, "path": ["1_4_1", "1_4_2"]}
]
