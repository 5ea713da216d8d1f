[
  {"time": 5, "timeInterval": 1.5, "monsterId": 11, "monsterType": 1, "monsterLevel": 12, "monsterGrade": 1, "count": 6, "path": ["1_12_1"]},
  {"time": 16, "timeInterval": 1.5, "monsterId": 4, "monsterType": 1, "monsterLevel": 12, "monsterGrade": 1, "count": 6, "path": ["1_12_2"]},
  {"time": 23, "timeInterval": 1.5, "monsterId": 30, "monsterType": 1, "monsterLevel": 12, "monsterGrade": 1, "count": 1, "path": ["1_12_1", "1_12_2", "1_12_3", "1_12_4", "1_12_5"]},
  {"time": 27, "timeInterval": 1.5, "monsterId": 2, "monsterType": 1, "monsterLevel": 12, "monsterGrade": 1, "count": 7, "path": ["1_12_a", "1_12_b", "1_12_c"]},
  {"time": 38, "timeInterval": 1.5, "monsterId": 1, "monsterType": 1, "monsterLevel": 12, "monsterGrade": 1, "count": 7, "path": ["1_12_1", "1_12_2", "1_12_3", "1_12_4", "1_12_5"]},
  {"time": 49, "timeInterval": 1.5, "monsterId": 8, "monsterType": 1, "monsterLevel": 12, "monsterGrade": 1, "count": 8, "path": ["1_12_1", "1_12_2", "1_12_3", "1_12_4", "1_12_5"]},
  {"time": 56, "timeInterval": 1.5, "monsterId": 28, "monsterType": 1, "monsterLevel": 12, "monsterGrade": 1, "count": 1, "path": ["1_12_1", "1_12_2", "1_12_3", "1_12_4", "1_12_5"]},
  {"time": 60, "timeInterval": 1.5, "monsterId": 12, "monsterType": 1, "monsterLevel": 12, "monsterGrade": 1, "count": 8, "path": ["1_12_a", "1_12_b", "1_12_c"]},
  {"time": 71, "timeInterval": 1.5, "monsterId": 11, "monsterType": 1, "monsterLevel": 12, "monsterGrade": 1, "count": 9, "path": ["1_12_1", "1_12_2", "1_12_3", "1_12_4", "1_12_5"]},
  {"time": 82, "timeInterval": 1.5, "monsterId": 4, "monsterType": 1, "monsterLevel": 12, "monsterGrade": 1, "count": 9, "path": ["1_12_1", "1_12_2", "1_12_3", "1_12_4", "1_12_5"]},
  {"time": 93, "timeInterval": 1.5, "monsterId": 2, "monsterType": 1, "monsterLevel": 12, "monsterGrade": 1, "count": 10, "path": ["1_12_a", "1_12_b", "1_12_c"]},
  {"time": 104, "timeInterval": 1.5, "monsterId": 24, "monsterType": 1, "monsterLevel": 12, "monsterGrade": 1, "count": 1, "path": ["1_12_1"]}
]
